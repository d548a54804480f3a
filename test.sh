#!/usr/bin/env bash
# Installs what is missing and runs the named stages of the tests, every one of them even when an
# earlier one fails, and ends with one line a stage and the count of stages passed and failed:
#   ./test.sh                          # every stage
#   ./test.sh linux windows            # only these, in the order given
# The stages:
#   linux     builds with warnings as errors and runs every test of the Linux program
#   windows   cross-builds the Windows program and runs its tests under Wine
#   release   builds the program once more as a packager would (Release and no tests, where the
#             optimiser finds other warnings)
#   fuzz      fuzzes the readers of outside bytes briefly
#   sanitize  runs the whole suite again built with the sanitizers
# Every build compiles through ccache (CMakeLists.txt), so a run with nothing changed compiles
# nothing again.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh

all_stages=(linux windows release fuzz sanitize)
stages=("$@")
((${#stages[@]} > 0)) || stages=("${all_stages[@]}")
for stage in "${stages[@]}"; do
    [[ " ${all_stages[*]} " == *" $stage "* ]] ||
        { echo "No stage \"$stage\"; the stages are: ${all_stages[*]}" >&2; exit 2; }
done

lingxi_install_missing "${LINGXI_BUILD_PACKAGES[@]}" "${LINGXI_TEST_PACKAGES[@]}"

# What the windows stage needs on top is installed beside the stages before it, which compile and
# run without it, so that its download is not waited for; the stage waits for the installation.
windows_packages=
windows_packages_log=build/windows-packages.log
if [[ " ${stages[*]:1} " == *" windows "* ]]; then
    mkdir -p build
    (lingxi_add_architecture i386 && lingxi_install_missing "${LINGXI_WINDOWS_PACKAGES[@]}") \
        </dev/null >"$windows_packages_log" 2>&1 &
    windows_packages=$!
fi

jobs=$(nproc)
# The end-to-end tests spend most of their time waiting for X servers, Wine and the programs they
# start: twice as many tests as processors keep the processors busy.
test_jobs=$((2 * jobs))
build=build/test
windows_build=$PWD/build/windows

# Configures and builds everything, tests and benchmarks included, in the given build type,
# warnings as errors. Line tables are all the debugging information a test run uses (the file and
# line of a frame in a report); the full information costs a third more compile time.
build_all() {
    local folder=$1 type=$2
    shift 2
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE="$type" -DLINGXI_WERROR=ON \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "$@" >/dev/null
    cmake --build "$folder" --parallel "$jobs"
}

stage_linux() {
    build_all "$build" RelWithDebInfo
    cd "$build"
    ctest --output-on-failure --parallel "$test_jobs" --label-exclude windows
}

# The Windows program, cross-built, and its tests under Wine, run from the Linux build: the
# end-to-end harness and the Wine prefix are built and made there.
stage_windows() {
    scripts/build-windows.sh "$windows_build"
    build_all "$build" RelWithDebInfo -DLINGXI_WINDOWS_BUILD_DIR="$windows_build"
    cd "$build"
    ctest --output-on-failure --parallel "$test_jobs" --label-regex windows
}

# The packager's build of README.md, warnings as errors; the tests' own code is built twice
# already, by the linux and sanitize stages.
stage_release() {
    build_all build/release-check Release -DLINGXI_BUILD_TESTS=OFF >/dev/null
}

stage_fuzz() {
    scripts/fuzz.sh 10
}

stage_sanitize() {
    scripts/sanitize.sh
}

results=()
passed=0 failed=0
for stage in "${stages[@]}"; do
    echo "=== $stage"
    started=$SECONDS
    if [[ $stage == windows && -n $windows_packages ]]; then
        # A failed installation is tried again, and reported, by the stage itself.
        wait "$windows_packages" || true
        cat "$windows_packages_log"
    fi
    # A subshell of its own, outside any condition, so that the first failing command ends the
    # stage and nothing else.
    set +e
    (set -e; "stage_$stage")
    status=$?
    set -e
    took=$((SECONDS - started))
    if ((status == 0)); then
        passed=$((passed + 1))
        results+=("$(printf '%-9s passed %5d s' "$stage" "$took")")
    else
        failed=$((failed + 1))
        results+=("$(printf '%-9s failed %5d s' "$stage" "$took")")
    fi
done

echo "==="
printf '%s\n' "${results[@]}"
echo "$passed passed, $failed failed"
((failed == 0))
