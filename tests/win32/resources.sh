# shellcheck shell=bash
# What the Windows tests' scripts look for in a built executable's resources, read from the file's
# bytes; sourced by them.

# The bytes of a UTF-8 text in UTF-16, as a grep -P pattern.
lingxi_utf16_pattern() {
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -d ' \n' | sed 's/../\\x&/g'
}

# Whether the file carries the icon file's first picture byte for byte, as an icon resource holds
# it: found by its first bytes (the picture's header and the start of its palette), then
# compared whole.
#   lingxi_carries_icon FILE ICON
lingxi_carries_icon() {
    local file=$1 icon=$2 size offset start pattern
    size=$(od -An -tu4 -j 14 -N 4 "$icon" | tr -d ' ')
    offset=$(od -An -tu4 -j 18 -N 4 "$icon" | tr -d ' ')
    pattern=$(od -An -tx1 -j "$offset" -N 64 "$icon" | tr -d ' \n' | sed 's/../\\x&/g')
    start=$(LC_ALL=C grep -obaP "$pattern" "$file" | head -n 1 | cut -d: -f1)
    [[ -n $start ]] &&
        cmp -s <(tail -c +$((start + 1)) "$file" | head -c "$size") \
            <(tail -c +$((offset + 1)) "$icon" | head -c "$size")
}

# Whether the file's version resource holds the text under the name, both in UTF-16 with the
# terminating zero, the value aligned to four bytes.
#   lingxi_has_version_text FILE NAME TEXT
lingxi_has_version_text() {
    local pattern
    pattern="$(lingxi_utf16_pattern "$2")\\x00\\x00(\\x00\\x00)?$(lingxi_utf16_pattern "$3")\\x00\\x00"
    LC_ALL=C grep -qaP "$pattern" "$1"
}
