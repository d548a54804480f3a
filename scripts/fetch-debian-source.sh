#!/usr/bin/env bash
# Downloads a Debian source package and unpacks it with Debian's patches applied; prints the
# unpacked folder.
#   scripts/fetch-debian-source.sh <package> <folder>
#
# The archives are the machine's own: every `deb` entry of its apt configuration (one-line
# sources.list files and deb822 .sources files alike) becomes a `deb-src` entry of a private apt
# configuration inside <folder>, so the machine's own configuration and lists are left as they
# are and no archive address is written down here.
set -euo pipefail
if (($# != 2)); then
    echo "usage: $0 <package> <folder>" >&2
    exit 2
fi
package=$1
folder=$(realpath -m "$2")
apt=$folder/apt
source=$folder/source

# Where this machine's apt reads its sources from (apt-config prints shell assignments).
etc=/etc/apt/ list='' parts=''
eval "$(apt-config shell etc Dir::Etc/d list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
list=${list:-${etc}sources.list}
parts=${parts:-${etc}sources.list.d/}

rm -rf "$apt" "$source"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$source"

# One-line entries: "deb [options] address suite components" gives the same line as deb-src.
one_line_sources() {
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$@"
}

# deb822 stanzas: a stanza whose Types name deb is written again with Types: deb-src, its other
# fields (continuation lines included) as they are; comments and disabled stanzas are left out.
deb822_sources() {
    awk '
        function flush() {
            if (binary && !disabled) printf "%s\n", stanza
            stanza = ""; binary = 0; disabled = 0
        }
        /^#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        tolower($1) == "types:" {
            for (i = 2; i <= NF; ++i) if ($i == "deb") binary = 1
            stanza = stanza "Types: deb-src\n"
            next
        }
        tolower($1) == "enabled:" && tolower($2) == "no" { disabled = 1 }
        { stanza = stanza $0 "\n" }
        END { flush() }
    ' "$@"
}

[[ -f $list ]] && one_line_sources "$list" >"$apt/sources.list"
touch "$apt/sources.list"
shopt -s nullglob
for file in "$parts"*.list; do
    one_line_sources "$file" >>"$apt/sources.list"
done
for file in "$parts"*.sources; do
    deb822_sources "$file" >"$apt/sources.list.d/$(basename "$file")"
done
if ! grep -q . "$apt/sources.list" "$apt/sources.list.d"/* 2>/dev/null; then
    echo "no deb entry in the machine's apt configuration ($list, $parts)" >&2
    exit 1
fi

options=(
    -o Dir::Etc::SourceList="$apt/sources.list"
    -o Dir::Etc::SourceParts="$apt/sources.list.d"
    -o Dir::State::Lists="$apt/lists"
    -o Dir::Cache="$apt/cache"
)
# Root's downloads would otherwise run as apt's own user, which may not write here.
((EUID != 0)) || options+=(-o APT::Sandbox::User=root)
# An archive that offers no sources (some third-party ones do not) is no reason to stop: the
# download below fails if no archive has the package.
apt-get "${options[@]}" -qq update >&2 || echo "apt-get update reported errors; going on" >&2
(cd "$source" &&
    apt-get "${options[@]}" -qq source --download-only "$package" >&2 &&
    dpkg-source --no-check -x "$package"_*.dsc >&2)
unpacked=$(find "$source" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
if [[ -z $unpacked ]]; then
    echo "$package's source package was not unpacked" >&2
    exit 1
fi
echo "$unpacked"
