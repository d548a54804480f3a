#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what it holds and what it needs:
#   package_test.sh <build folder>
set -euo pipefail
shopt -s nullglob

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
debs=("$work"/cpack/*.deb)
if ((${#debs[@]} != 1)); then
    echo "FAIL: CPack made ${#debs[@]} packages, not one" >&2
    exit 1
fi
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"

[[ $(dpkg-deb -f "$deb" Package) == lingxi ]] || fail "the package is not named lingxi"
[[ $(dpkg-deb -f "$deb" Version) == 2.0.* ]] || fail "the package version is not 2.0.x"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"

# The desktop entry's name is the id that the icons and the AppStream metadata share.
entries=("$root"/usr/share/applications/*.desktop)
if ((${#entries[@]} != 1)); then
    echo "FAIL: the package holds ${#entries[@]} desktop entries, not one" >&2
    exit 1
fi
desktop=${entries[0]}
id=$(basename "$desktop" .desktop)
metainfo=$root/usr/share/metainfo/$id.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ $program == /* ]] || program=/usr/bin/$program
[[ -f $root$program && -x $root$program ]] ||
    fail "the desktop entry starts $program, which the package does not hold"
[[ -x $root/usr/bin/lingxi ]] || fail "the package holds no /usr/bin/lingxi"

# The icon at every size of the hicolor theme that launchers, menus and software catalogues use.
for side in 16 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${side}x${side}/apps/$id.png
    [[ $(file -b "$icon") == "PNG image data, $side x $side, 8-bit/color RGBA,"* ]] ||
        fail "no $side x $side PNG icon with alpha at ${icon#"$root"}"
done

if [[ -f $metainfo ]]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the AppStream metadata does not launch $id.desktop"
else
    fail "no AppStream metadata at /usr/share/metainfo/$id.metainfo.xml"
fi

# A software catalogue built from the installed tree lists the program with its icon, and the
# run reports no error and no warning (only its milder hints may remain).
catalogue=$work/catalogue
if appstreamcli compose --no-net --no-color --print-report=full --origin=lingxi \
    --result-root="$catalogue" "$root" >"$work/compose.log" 2>&1; then
    if grep -Eq '^[[:space:]]+[EW]: ' "$work/compose.log"; then
        cat "$work/compose.log" >&2
        fail "appstreamcli compose warns about the installed tree"
    fi
    components=$(zcat "$catalogue"/usr/share/swcatalog/xml/lingxi.xml.gz 2>/dev/null)
    grep -q "<id>$id</id>" <<<"$components" || fail "the catalogue lacks the component $id"
    for side in 64 128; do
        grep -q "<icon type=\"cached\" width=\"$side\" height=\"$side\">$id.png</icon>" \
            <<<"$components" || fail "the catalogue gives no $side x $side icon"
        [[ $(file -b "$catalogue/usr/share/swcatalog/icons/lingxi/${side}x$side/$id.png") == \
            "PNG image data, $side x $side,"* ]] || fail "the catalogue holds no $side x $side icon"
    done
else
    cat "$work/compose.log" >&2
    fail "appstreamcli compose fails on the installed tree"
fi

# A plain install puts the same files in the same places under its prefix.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
diff <(cd "$work/prefix" && find . -type f | sort) <(cd "$root/usr" && find . -type f | sort) ||
    fail "cmake --install and the package install different files"

# Depends: what the program links and loads, and nothing else.
declare -A declared
IFS=',' read -ra depends <<<"$(dpkg-deb -f "$deb" Depends)"
for entry in "${depends[@]}"; do
    read -r name _ <<<"$entry"
    declared[$name]=1
done
expected=(libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libjpeg62-turbo fonts-arphic-uming
    libc6 libstdc++6)
for name in "${expected[@]}"; do
    [[ -v declared[$name] ]] || fail "the package does not depend on $name"
done
for name in "${!declared[@]}"; do
    [[ " ${expected[*]} libgcc-s1 " == *" $name "* ]] || fail "the package needlessly depends on $name"
done

# Every library the program links comes from a package it depends on.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for soname in $(objdump -p "$root/usr/bin/lingxi" | awk '$1 == "NEEDED" { print $2 }'); do
    owned=false
    for owner in $(dpkg -S "*/$multiarch/$soname" 2>/dev/null | cut -d: -f1 | sort -u); do
        [[ -v declared[$owner] ]] && owned=true
    done
    $owned || fail "the program links $soname, which no package it depends on provides"
done

((failures == 0))
