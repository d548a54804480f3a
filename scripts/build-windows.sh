#!/usr/bin/env bash
# Cross-builds the Windows program: installs what is missing, builds libjpeg-turbo for the target
# from Debian's own source package, then the program, and leaves lingxi.exe and its installer in
# the build folder (build/windows unless given as the first argument).
#
# The source package is fetched with a private apt configuration inside the build folder: the
# machine's own apt configuration is left as it is, and nothing of the download is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
lingxi_add_architecture i386
lingxi_install_missing "${LINGXI_WINDOWS_PACKAGES[@]}"

build=$(realpath -m "${1:-build/windows}")
deps=$build/deps
prefix=$deps/prefix
toolchain=$PWD/cmake/mingw-w64-i686.cmake
jobs=$(nproc)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Downloads Debian's libjpeg-turbo source package of this release into $deps/source and unpacks
# it, Debian's patches applied; prints the unpacked folder.
fetch_libjpeg_source() {
    local apt=$deps/apt
    rm -rf "$deps/source"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" \
        "$deps/source"
    # The source lines name the archive or mirror the machine's own apt sources name.
    scripts/debian-source-list.sh --output "$apt/sources.list"
    local options=(
        -o Dir::Etc::SourceList="$apt/sources.list"
        -o Dir::Etc::SourceParts="$apt/sources.list.d"
        -o Dir::State::Lists="$apt/lists"
        -o Dir::Cache="$apt/cache"
    )
    # Root's downloads would otherwise run as apt's own user, which may not write here.
    ((EUID != 0)) || options+=(-o APT::Sandbox::User=root)
    apt-get "${options[@]}" -qq update >&2
    (cd "$deps/source" &&
        apt-get "${options[@]}" -qq source --download-only libjpeg-turbo >&2 &&
        dpkg-source --no-check -x libjpeg-turbo_*.dsc >&2)
    find "$deps/source" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1
}

# The static library and its headers for the target, installed into $prefix; built once.
build_libjpeg() {
    if [[ -f $prefix/lib/libjpeg.a && -f $prefix/include/jpeglib.h ]]; then
        return 0
    fi
    local source
    source=$(fetch_libjpeg_source)
    [[ -n $source ]] || { echo "libjpeg-turbo's source package was not unpacked" >&2; exit 1; }
    cmake -S "$source" -B "$deps/libjpeg-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF "${launchers[@]}" >/dev/null
    cmake --build "$deps/libjpeg-build" --target jpeg-static --parallel "$jobs" >/dev/null
    # Only the library and its headers: the rest of the package's programs are not needed.
    install -D -m 644 "$deps/libjpeg-build/libjpeg.a" "$prefix/lib/libjpeg.a"
    install -D -m 644 -t "$prefix/include" "$source/jpeglib.h" "$source/jmorecfg.h" \
        "$source/jerror.h" "$deps/libjpeg-build/jconfig.h"
}

build_libjpeg

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DLINGXI_WERROR=ON -DCMAKE_PREFIX_PATH="$prefix" \
    -DJPEG_INCLUDE_DIR="$prefix/include" -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" >/dev/null
cmake --build "$build" --parallel "$jobs"
