# shellcheck shell=bash
# What the Windows tests' scripts look for in a built executable's resources, read from the file's
# bytes; sourced by them.

# The bytes of a UTF-8 text in UTF-16, as a grep -P pattern.
lingxi_utf16_pattern() {
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -d ' \n' | sed 's/../\\x&/g'
}

# Whether the file carries a picture of an icon or cursor file (the first unless INDEX is given)
# byte for byte, as an icon or cursor resource holds it. Searched for with perl (Debian always has
# it): a PNG picture holds line feeds and zero bytes, which a line-by-line search cannot span.
#   lingxi_carries_icon FILE ICON [INDEX]
lingxi_carries_icon() {
    local file=$1 icon=$2 entry=$((6 + 16 * ${3:-0})) size offset
    size=$(od -An -tu4 -j $((entry + 8)) -N 4 "$icon" | tr -d ' ')
    offset=$(od -An -tu4 -j $((entry + 12)) -N 4 "$icon" | tr -d ' ')
    [[ -n $size && -n $offset ]] || return 1
    # shellcheck disable=SC2016 # the perl program's own variables
    perl -e '
        my ($file, $icon, $offset, $size) = @ARGV;
        local $/;
        open(my $in, "<:raw", $file) or exit 2;
        my $carrier = <$in>;
        open($in, "<:raw", $icon) or exit 2;
        my $picture = substr(<$in>, $offset, $size);
        exit(length($picture) == $size && $size > 0 && index($carrier, $picture) >= 0 ? 0 : 1);
    ' "$file" "$icon" "$offset" "$size"
}

# How many pictures an icon or cursor file's directory lists.
#   lingxi_icon_count ICON
lingxi_icon_count() {
    od -An -tu2 -j 4 -N 2 "$1" | tr -d ' '
}

# The directory of the first icon group in a PE file's resources, the one Explorer shows as the
# file's icon, in hex: the group header, then for each picture its width, height, colour count,
# reserved byte, planes, bit count and size (12 bytes) and its resource id (2 bytes). Found
# through the resource tree that objdump prints: the first leaf under the group type (14) is the
# first group's, and its address is relative to the image base.
#   lingxi_first_icon_group OBJDUMP FILE
lingxi_first_icon_group() {
    local objdump=$1 file=$2 headers address size section_address section_offset image_base
    headers=$("$objdump" -p -h "$file") || return 1
    read -r address size < <(awk '
        /^[0-9a-f]+   Entry: ID: 0x00000e,/ { group = 1 }
        group && /Leaf: Addr:/ { gsub(",", ""); print $4, $6; exit }' <<<"$headers")
    [[ -n $address && -n $size ]] || return 1
    image_base=$(awk '$1 == "ImageBase" { print $2 }' <<<"$headers")
    read -r section_address section_offset < <(
        awk '$1 ~ /^[0-9]+$/ && $2 == ".rsrc" { print $4, $6 }' <<<"$headers")
    [[ -n $image_base && -n $section_address && -n $section_offset ]] || return 1
    local at=$((0x$section_offset + address - (0x$section_address - 0x$image_base)))
    od -An -tx1 -j "$at" -N "$((size))" "$file" | tr -d ' \n'
}

# The group directory that the resource compiler makes from an icon file, in hex as above, with
# the resource ids left out (each as "....").
#   lingxi_icon_group_of ICON
lingxi_icon_group_of() {
    local icon=$1 count index
    count=$(lingxi_icon_count "$icon")
    od -An -tx1 -N 6 "$icon" | tr -d ' \n'
    for ((index = 0; index < count; index++)); do
        od -An -tx1 -j $((6 + 16 * index)) -N 12 "$icon" | tr -d ' \n'
        printf '....'
    done
}

# Whether the file's version resource holds the text under the name, both in UTF-16 with the
# terminating zero, the value aligned to four bytes.
#   lingxi_has_version_text FILE NAME TEXT
lingxi_has_version_text() {
    local pattern
    pattern="$(lingxi_utf16_pattern "$2")\\x00\\x00(\\x00\\x00)?$(lingxi_utf16_pattern "$3")\\x00\\x00"
    LC_ALL=C grep -qaP "$pattern" "$1"
}
