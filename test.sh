#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test; then fuzzes the
# readers of outside bytes briefly and runs the whole suite again with the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
lingxi_install_missing "${LINGXI_BUILD_PACKAGES[@]}" "${LINGXI_TEST_PACKAGES[@]}"

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGXI_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")

scripts/fuzz.sh 10
scripts/sanitize.sh
