#!/usr/bin/env bash
# The same commit built twice, in two folders of different names and at two different times,
# gives the same bytes: lingxi.exe and its installer, and the Debian package. Each build takes
# only the targets those files need, warnings as errors as in the test runs' own builds. Each copy
# builds in the same folders below its source as those builds do (build/windows and
# build/release-check), so the compiler cache, which counts paths below the source folder relative
# to it, gives both copies the objects those builds compiled; the comparison checks that reuse too.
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
    mkdir -p "$copy/source/build/windows/deps"
    cp -R "$jpeg" "$copy/source/build/windows/deps/prefix"
done
# The second copy's files carry today's date, not the commit's.
find "${copies[1]}/source" -exec touch {} +

build() {
    local source=$1/source
    local windows=$source/build/windows linux=$source/build/release-check
    local prefix=$windows/deps/prefix
    cmake -S "$source" -B "$windows" -DCMAKE_BUILD_TYPE=Release -DLINGXI_BUILD_TESTS=OFF \
        -DLINGXI_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-i686.cmake" \
        -DCMAKE_PREFIX_PATH="$prefix" -DJPEG_INCLUDE_DIR="$prefix/include" \
        -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" >/dev/null
    cmake --build "$windows" --target lingxi_installer >/dev/null
    cmake -S "$source" -B "$linux" -DCMAKE_BUILD_TYPE=Release -DLINGXI_BUILD_TESTS=OFF \
        -DLINGXI_WERROR=ON >/dev/null
    SOURCE_DATE_EPOCH=$commit_time cmake --build "$linux" >/dev/null
    (cd "$linux" && SOURCE_DATE_EPOCH=$commit_time cpack -G DEB >/dev/null)
}

build "${copies[0]}"
# A later second: whatever would carry the build's time differs.
start=$(date +%s)
until (($(date +%s) > start)); do sleep 0.1; done
build "${copies[1]}"

failures=0
for file in windows/lingxi.exe windows/lingxi-2.0-setup.exe release-check/lingxi_2.0.0_amd64.deb; do
    first=${copies[0]}/source/build/$file second=${copies[1]}/source/build/$file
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
