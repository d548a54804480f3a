#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
lingxi_install_missing "${LINGXI_BUILD_PACKAGES[@]}"

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLINGXI_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target lingxi --parallel "$(nproc)"
exec "$build/lingxi"
