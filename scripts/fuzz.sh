#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each reader for a short, bounded time: first
# over every input that once found a fault, then over its corpus, seeded with the real pictures
# and the hand-made variants. Any crash, leak, undefined behaviour or time-out fails the run.
# The JPEG decoder is linked against libjpeg-turbo built here from Debian's source package with
# the same coverage and checks, so the fuzzer sees inside the library as well.
#   scripts/fuzz.sh [seconds per reader]   (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=build/fuzz
deps=$PWD/$build/deps
jpeg=$deps/prefix
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"

# The static library and its headers, installed into $jpeg; built once. The SIMD code is left
# out: it is assembly, which neither the coverage nor the sanitizers can see into, and the C
# code it stands in for is what the fuzzer should explore.
build_instrumented_libjpeg() {
    if [[ -f $jpeg/lib/libjpeg.a && -f $jpeg/include/jpeglib.h ]]; then
        return 0
    fi
    local source
    mkdir -p "$deps"
    if ! source=$(scripts/fetch-debian-source.sh libjpeg-turbo "$deps" 2>"$deps/fetch.log"); then
        cat "$deps/fetch.log" >&2
        exit 1
    fi
    # Through the compiler cache, like every other build: a fresh clone compiles it only once. Its
    # build type writes debugging information, for which ccache would key the folder compiled in
    # as well; left out, a clone in another folder hits too.
    CC=clang CCACHE_BASEDIR=$PWD cmake -S "$source" -B "$deps/libjpeg-build" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER_LAUNCHER=ccache \
        -DCMAKE_C_FLAGS="$sanitizers -fno-omit-frame-pointer" -DCMAKE_INSTALL_PREFIX="$jpeg" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF >/dev/null
    CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 nice cmake --build "$deps/libjpeg-build" \
        --target jpeg-static --parallel "$(nproc)" >/dev/null
    install -D -m 644 "$deps/libjpeg-build/libjpeg.a" "$jpeg/lib/libjpeg.a"
    install -D -m 644 -t "$jpeg/include" "$source/jpeglib.h" "$source/jmorecfg.h" \
        "$source/jerror.h" "$deps/libjpeg-build/jconfig.h"
}
build_instrumented_libjpeg

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINGXI_WERROR=ON \
    -DLINGXI_FUZZ=ON -DLINGXI_BUILD_TESTS=OFF \
    -DJPEG_INCLUDE_DIR="$jpeg/include" -DJPEG_LIBRARY="$jpeg/lib/libjpeg.a" >/dev/null
nice cmake --build "$build" --parallel "$(nproc)" \
    --target fuzz_picture_decoder fuzz_cursor_reader fuzz_icon_reader >/dev/null

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Runs one reader's fuzzer; prints one line, and the end of its log on a fault.
run_reader() {
    local reader=$1 dictionary=$2 pictures=$3
    local fuzzer=$build/fuzz/fuzz_$reader corpus=$build/corpus/$reader log=$build/$reader.log
    local regressions=(fuzz/regressions/"$reader"/*)
    mkdir -p "$corpus" "$build/artifacts"
    cp -n assets/$pictures fuzz/seeds/"$reader"/* "$corpus"/
    if [[ -e ${regressions[0]} ]] && ! "$fuzzer" "${regressions[@]}" >"$log" 2>&1; then
        echo "fuzz $reader: a regression input fails again"
        tail -n 40 "$log"
        return 1
    fi
    if nice "$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -dict="fuzz/$dictionary" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$reader-" "$corpus" >"$log" 2>&1; then
        local runs coverage
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
        echo "fuzz $reader: $runs runs in ${seconds} s, $coverage, no fault"
    else
        echo "fuzz $reader: FAULT (input kept in $build/artifacts/)"
        tail -n 60 "$log"
        return 1
    fi
}

# Each fuzzer runs on one processor: the three run side by side, and their reports are printed
# whole, one after another.
readers=(
    "picture_decoder picture_decoder.dict *.jpg"
    "cursor_reader icon_file.dict *.cur"
    "icon_reader icon_file.dict *.ico"
)
pids=()
for reader in "${readers[@]}"; do
    read -r name dictionary pictures <<<"$reader"
    run_reader "$name" "$dictionary" "$pictures" >"$build/$name.report" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!readers[@]}"; do
    wait "${pids[$i]}" || status=1
    read -r name _ <<<"${readers[$i]}"
    cat "$build/$name.report"
done
exit "$status"
