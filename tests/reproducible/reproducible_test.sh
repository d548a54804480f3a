#!/usr/bin/env bash
# The same commit built twice, in two folders of different names and at two different times,
# gives the same bytes: lingxi.exe and its installer, and the Debian package. Each build takes
# only the targets those files need; ccache, with each copy as its base folder, lets the second
# build reuse the first one's compiled objects, which the comparison checks too.
#   reproducible_test.sh SOURCE_DIR WINDOWS_BUILD_DIR WORK_DIR
# WINDOWS_BUILD_DIR is where scripts/build-windows.sh built libjpeg-turbo for Windows.
set -euo pipefail
source_dir=$(realpath "$1") windows_build=$(realpath "$2") work=$(realpath -m "$3")
jpeg=$windows_build/deps/prefix
[[ -f $jpeg/lib/libjpeg.a ]] || { echo "no libjpeg-turbo for Windows in $jpeg" >&2; exit 1; }

# The time of the commit, given to the Linux build and cpack as the README says: the dates of the
# pictures compiled into the program and of the files in the package. The Windows build runs
# without it, as scripts/build-windows.sh runs it (its linker would take it for the executable's
# time and hide a build that writes its own).
unset SOURCE_DATE_EPOCH
commit_time=$(git -C "$source_dir" log -1 --format=%ct)
rm -rf "$work"
copies=("$work/first" "$work/a-second-copy-elsewhere")
for copy in "${copies[@]}"; do
    mkdir -p "$copy/source"
    git -C "$source_dir" archive --format=tar HEAD | tar -x -C "$copy/source"
done
# The second copy's files carry today's date, not the commit's.
find "${copies[1]}/source" -exec touch {} +

build() {
    local copy=$1
    export CCACHE_BASEDIR=$copy
    local launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$copy/source" -B "$copy/windows" -DCMAKE_BUILD_TYPE=Release -DLINGXI_BUILD_TESTS=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$copy/source/cmake/mingw-w64-i686.cmake" \
        -DCMAKE_PREFIX_PATH="$jpeg" -DJPEG_INCLUDE_DIR="$jpeg/include" \
        -DJPEG_LIBRARY="$jpeg/lib/libjpeg.a" "${launchers[@]}" >/dev/null
    cmake --build "$copy/windows" --target lingxi_installer >/dev/null
    cmake -S "$copy/source" -B "$copy/linux" -DCMAKE_BUILD_TYPE=Release -DLINGXI_BUILD_TESTS=OFF \
        "${launchers[@]}" >/dev/null
    SOURCE_DATE_EPOCH=$commit_time cmake --build "$copy/linux" >/dev/null
    (cd "$copy/linux" && SOURCE_DATE_EPOCH=$commit_time cpack -G DEB >/dev/null)
}

build "${copies[0]}"
# A later second: whatever would carry the build's time differs.
start=$(date +%s)
until (($(date +%s) > start)); do sleep 0.1; done
build "${copies[1]}"

failures=0
for file in windows/lingxi.exe windows/lingxi-2.0-setup.exe linux/lingxi_2.0.0_amd64.deb; do
    first=${copies[0]}/$file second=${copies[1]}/$file
    if [[ ! -f $first || ! -f $second ]]; then
        echo "FAIL: $file was not built" >&2
        failures=$((failures + 1))
    elif cmp "$first" "$second"; then
        echo "$(sha256sum "$first" | cut -d' ' -f1)  $file (both builds)"
    else
        echo "FAIL: $file differs between the two builds" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0))
