#!/usr/bin/env bash
# Prints the deb-src lines of this machine's own Debian archive, for a private apt configuration
# that fetches source packages: the archive, mirror or proxy address the machine's apt sources
# name, never one of our own. Used by scripts/build-windows.sh and by the fuzzing build.
#
# Usage: debian-source-list.sh [--etc DIR] [--release CODENAME] [--output FILE]
#   --etc DIR         read DIR/sources.list and DIR/sources.list.d/*.{list,sources} (default:
#                     where apt-config says the machine's sources are, normally /etc/apt)
#   --release NAME    the Debian release whose suites to take (default: VERSION_CODENAME of
#                     /etc/os-release); its main suite, -updates and -security are taken
#   --output FILE     write the lines to FILE instead of printing them; FILE is left untouched
#                     when there are none
#
# Both formats apt reads are understood: one-line entries ("deb [options] uri suite components")
# and deb822 stanzas (Types:, URIs:, Suites:, Components:, Signed-By:, Enabled:). Each entry of
# type deb or deb-src for one of the release's suites gives one line
#   deb-src [signed-by=KEYRING trusted=yes] URI SUITE COMPONENTS
# (signed-by only when the entry names a keyring file, trusted only when it says so), without repeats, in the order
# apt reads the files. Entries of other releases or other archives (third-party repositories,
# which may carry no sources) are left out. Exits 1, printing nothing, when no entry is left.
set -euo pipefail

etc=""
release=""
output=""
while (($#)); do
    case $1 in
    --etc) etc=${2:?--etc needs a folder}; shift 2 ;;
    --release) release=${2:?--release needs a codename}; shift 2 ;;
    --output) output=${2:?--output needs a file}; shift 2 ;;
    *) echo "debian-source-list.sh: unknown argument: $1" >&2; exit 2 ;;
    esac
done

if [[ -n $etc ]]; then
    list=$etc/sources.list
    parts=$etc/sources.list.d
else
    list=/etc/apt/sources.list
    parts=/etc/apt/sources.list.d
    if command -v apt-config >/dev/null; then
        eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
    fi
    parts=${parts%/}
fi
if [[ -z $release ]]; then
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
fi
[[ -n $release ]] || { echo "debian-source-list.sh: the Debian release is not known" >&2; exit 1; }

# The files in the order apt reads them: the main list, then the parts folder's files sorted by
# name; apt ignores files of any other ending there.
files=()
[[ -f $list ]] && files+=("$list")
if [[ -d $parts ]]; then
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(find "$parts" -mindepth 1 -maxdepth 1 -type f \( -name '*.list' -o -name '*.sources' \) \
        -print0 | LC_ALL=C sort -z)
fi

derive() {
    local file
    for file in "${files[@]}"; do
        case $file in
        *.sources) format=deb822 ;;
        *) format=oneline ;;
        esac
        LC_ALL=C awk -v format="$format" -v release="$release" '
            function wanted_suite(suite) {
                return suite == release || suite == release "-updates" ||
                    suite == release "-security" || suite == release "/updates"
            }
            function emit(types, uris, suites, components, keyring, trusted,
                    t, u, s, nt, nu, ns, tl, ul, sl, option) {
                nt = split(types, tl, /[ \t]+/)
                nu = split(uris, ul, /[ \t]+/)
                ns = split(suites, sl, /[ \t]+/)
                option = (keyring ~ /^\//) ? "signed-by=" keyring : ""
                if (tolower(trusted) == "yes")
                    option = option (option == "" ? "" : " ") "trusted=yes"
                if (option != "")
                    option = "[" option "] "
                for (t = 1; t <= nt; t++) {
                    if (tl[t] != "deb" && tl[t] != "deb-src")
                        continue
                    for (u = 1; u <= nu; u++)
                        for (s = 1; s <= ns; s++)
                            if (ul[u] != "" && wanted_suite(sl[s]) && components != "")
                                print "deb-src " option ul[u] " " sl[s] " " components
                    return
                }
            }
            function trim(text) {
                sub(/^[ \t]+/, "", text)
                sub(/[ \t]+$/, "", text)
                return text
            }
            # One-line entries: "type [ key=value ... ] uri suite component...", "#" starts a comment.
            format == "oneline" {
                line = $0
                sub(/#.*/, "", line)
                line = trim(line)
                if (line == "")
                    next
                type = line
                sub(/[ \t].*/, "", type)
                line = trim(substr(line, length(type) + 1))
                keyring = ""
                trusted = ""
                if (substr(line, 1, 1) == "[") {
                    close_at = index(line, "]")
                    if (close_at == 0)
                        next
                    n = split(substr(line, 2, close_at - 2), options, /[ \t]+/)
                    for (i = 1; i <= n; i++)
                        if (options[i] ~ /^signed-by=/)
                            keyring = substr(options[i], 11)
                        else if (options[i] ~ /^trusted=/)
                            trusted = substr(options[i], 9)
                    line = trim(substr(line, close_at + 1))
                }
                n = split(line, words, /[ \t]+/)
                if (n < 3)
                    next
                components = words[3]
                for (i = 4; i <= n; i++)
                    components = components " " words[i]
                emit(type, words[1], words[2], components, keyring, trusted)
                next
            }
            # deb822 stanzas: "Field: value" with indented continuation lines, a blank line ends
            # a stanza, "#" at the start of a line is a comment.
            function end_stanza() {
                if (tolower(field["enabled"]) != "no")
                    emit(field["types"], field["uris"], field["suites"], field["components"],
                        field["signed-by"], field["trusted"])
                split("", field)
                current = ""
            }
            /^#/ { next }
            /^[ \t]*$/ { end_stanza(); next }
            /^[ \t]/ {
                if (current != "")
                    field[current] = trim(field[current] " " trim($0))
                next
            }
            {
                colon = index($0, ":")
                if (colon == 0)
                    next
                current = tolower(trim(substr($0, 1, colon - 1)))
                field[current] = trim(substr($0, colon + 1))
            }
            END { if (format == "deb822") end_stanza() }
        ' "$file"
    done
}

lines=$(derive | awk '!seen[$0]++')
if [[ -z $lines ]]; then
    echo "debian-source-list.sh: no apt source of Debian $release in $list or $parts" >&2
    exit 1
fi
if [[ -n $output ]]; then
    printf '%s\n' "$lines" >"$output"
else
    printf '%s\n' "$lines"
fi
