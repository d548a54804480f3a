#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test; cross-builds the
# Windows program and runs its tests under Wine; builds everything
# once more as a packager would (Release, where the optimiser finds other warnings); then fuzzes
# the readers of outside bytes briefly and runs the whole suite again with the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
lingxi_install_missing "${LINGXI_BUILD_PACKAGES[@]}" "${LINGXI_TEST_PACKAGES[@]}"

# Builds everything, tests and benchmarks included, in the given build type, warnings as errors.
build_all() {
    local build=$1 type=$2
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="$type" -DLINGXI_WERROR=ON >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
}

build=build/test
build_all "$build" RelWithDebInfo
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --label-exclude windows)

# The Windows program, cross-built, and its tests under Wine, run from the same build.
scripts/build-windows.sh build/windows
cmake -S . -B "$build" -DLINGXI_WINDOWS_BUILD_DIR="$PWD/build/windows" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --label-regex windows)

build_all build/release-check Release >/dev/null

scripts/fuzz.sh 10
scripts/sanitize.sh
