#!/usr/bin/env bash
# scripts/debian-source-list.sh against apt source folders of machines behind other mirrors: the
# deb-src lines it derives name the machine's mirror, in both formats apt reads, and apt itself
# reads them as source indexes at that mirror.
set -euo pipefail
derive=$(realpath "$(dirname "$0")/../../scripts/debian-source-list.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Compares the derivation for the folder $1 (release bookworm) with the expected lines on stdin.
expect_lines() {
    local etc=$1 case_name=$2 got expected
    expected=$(cat)
    if ! got=$("$derive" --etc "$etc" --release bookworm); then
        fail "$case_name: the derivation failed"
        return
    fi
    [[ $got == "$expected" ]] ||
        fail "$case_name: lines differ"$'\n'"expected:"$'\n'"$expected"$'\n'"got:"$'\n'"$got"
}

# The mirrors the machines below use, none of them Debian's own archive.
mirror=https://mirrors.example.edu.cn
proxy=http://proxy.example.net:3142

# A Debian 12 machine set up for a mirror in China: deb822 sources naming the mirror, beside a
# third-party repository, a stanza switched off and a file apt does not read.
debian12=$work/debian12
mkdir -p "$debian12/sources.list.d"
cat >"$debian12/sources.list.d/debian.sources" <<'EOF'
Types: deb
# The university mirror, nearer than the main archive.
URIs: https://mirrors.example.edu.cn/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

types: deb deb-src
uris: https://mirrors.example.edu.cn/debian-security
suites: bookworm-security
components: main
signed-by:
 /usr/share/keyrings/debian-archive-keyring.gpg

Enabled: no
Types: deb
URIs: http://switched-off.example.org/debian
Suites: bookworm
Components: main
EOF
cat >"$debian12/sources.list.d/nodesource.sources" <<'EOF'
Types: deb
URIs: https://third-party.example.com/node_20.x
Suites: nodistro
Components: main
Signed-By: /usr/share/keyrings/nodesource.gpg
EOF
echo "deb http://not-read.example.org/debian bookworm main" \
    >"$debian12/sources.list.d/old.list.disabled"
expect_lines "$debian12" "deb822 sources of a mirror" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror/debian bookworm main contrib
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror/debian bookworm-updates main contrib
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror/debian-security bookworm-security main
EOF

# An older machine: one-line entries in sources.list through a proxying mirror, with options, a
# comment, an entry of another release, a deb-src line the deb line already gives, and a .list
# file in the parts folder read after the main list.
oneline=$work/oneline
mkdir -p "$oneline/sources.list.d"
cat >"$oneline/sources.list" <<EOF
# deb http://commented-out.example.org/debian bookworm main
deb [arch=amd64,i386 signed-by=/etc/apt/keyrings/mirror.gpg] $proxy/debian bookworm main non-free-firmware # local proxy
deb-src [signed-by=/etc/apt/keyrings/mirror.gpg] $proxy/debian bookworm main non-free-firmware
deb $proxy/debian bullseye main
	deb   $proxy/debian-security   bookworm-security   main
EOF
echo "deb [trusted=yes] http://proxy.example.net:3142/debian bookworm-updates main" \
    >"$oneline/sources.list.d/updates.list"
expect_lines "$oneline" "one-line sources of a proxy" <<EOF
deb-src [signed-by=/etc/apt/keyrings/mirror.gpg] $proxy/debian bookworm main non-free-firmware
deb-src $proxy/debian-security bookworm-security main
deb-src [trusted=yes] $proxy/debian bookworm-updates main
EOF

# apt reads what is written for the private configuration as the source indexes of the mirror.
private=$work/private
mkdir -p "$private/parts" "$private/lists/partial"
"$derive" --etc "$debian12" --release bookworm --output "$private/sources.list"
targets=$(apt-get -o Dir::Etc::SourceList="$private/sources.list" \
    -o Dir::Etc::SourceParts="$private/parts" -o Dir::State::Lists="$private/lists" \
    indextargets --no-release-info --format '$(URI)')
expected_targets="https://mirrors.example.edu.cn/debian/dists/bookworm/main/source/Sources
https://mirrors.example.edu.cn/debian/dists/bookworm/contrib/source/Sources
https://mirrors.example.edu.cn/debian/dists/bookworm-updates/main/source/Sources
https://mirrors.example.edu.cn/debian/dists/bookworm-updates/contrib/source/Sources
https://mirrors.example.edu.cn/debian-security/dists/bookworm-security/main/source/Sources"
[[ $(sort <<<"$targets") == $(sort <<<"$expected_targets") ]] ||
    fail "apt's source indexes"$'\n'"expected:"$'\n'"$expected_targets"$'\n'"got:"$'\n'"$targets"

# No source of the release: a failure that says so, and the private list left as it was.
nothing=$work/nothing
mkdir -p "$nothing/sources.list.d"
cp "$debian12/sources.list.d/nodesource.sources" "$nothing/sources.list.d/"
echo "kept" >"$work/kept.list"
if "$derive" --etc "$nothing" --release bookworm --output "$work/kept.list" 2>"$work/error"; then
    fail "no Debian source: the derivation succeeded"
fi
grep -q "bookworm" "$work/error" || fail "no Debian source: the message does not name the release"
[[ $(cat "$work/kept.list") == kept ]] || fail "no Debian source: the output file was changed"

((failures == 0)) && echo "debian-source-list: all cases passed"
exit $((failures > 0))
