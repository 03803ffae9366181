#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite; exits non-zero on any failure.
#
# The suite runs in the Release build (build/), then the command line's tests in a build without
# the UI (build-cli/), then the suite again in a build with the address and undefined-behaviour
# sanitizers, float-to-integer conversions included (build-asan/). With clang
# present the two fuzzers then run for 30 seconds each (build-fuzz/): the security-file fuzzer and
# the valuation fuzzer. `./test.sh --quick` (or TARVOLIX_QUICK=1) runs the Release pass only.
# TARVOLIX_MONKEY_EVENTS and TARVOLIX_MONKEY_SEED choose the monkey's run (by default it runs on
# each of its fixed seeds).
set -euo pipefail
cd "$(dirname "$0")"

quick=${TARVOLIX_QUICK:-0}
for argument in "$@"; do
  case "$argument" in
    --quick) quick=1 ;;
    *) echo "usage: ./test.sh [--quick]" >&2; exit 2 ;;
  esac
done
set --

# The fuzzer is built with clang and its libFuzzer runtime.
extra_packages=()
if [ "$quick" = 0 ]; then
  extra_packages=(clang libclang-rt-14-dev)
fi
source scripts/setup.sh
# The screen tests draw text with Qt; the offscreen platform needs no display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$jobs"

if [ "$quick" != 0 ]; then
  echo "Quick run: the sanitizer pass and the fuzzer were skipped."
  exit 0
fi

# The command line builds and runs its tests without the UI too: no Qt, no toolkit, no screens.
cli_dir=build-cli
if [ ! -f "$cli_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$cli_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOLIX_UI=OFF -DTARVOLIX_BENCH=OFF
fi
cmake --build "$cli_dir" -j "$jobs"
ctest --test-dir "$cli_dir" --output-on-failure --no-tests=error -j "$jobs"

# Every report of a sanitizer ends the test with an error. Qt's platform libraries keep a few
# allocations for the life of the process; the suppressions name those libraries only.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0}

sanitize_dir=build-asan
if [ ! -f "$sanitize_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOLIX_SANITIZE=ON \
    -DTARVOLIX_BENCH=OFF
fi
cmake --build "$sanitize_dir" -j "$jobs"
ctest --test-dir "$sanitize_dir" --output-on-failure --no-tests=error -j "$jobs"

fuzz_dir=build-fuzz
if command -v clang++ >/dev/null 2>&1 &&
   echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - >/dev/null 2>&1; then
  if [ ! -f "$fuzz_dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTARVOLIX_UI=OFF -DTARVOLIX_BENCH=OFF -DTARVOLIX_FUZZ=ON
  fi
  cmake --build "$fuzz_dir" -j "$jobs" --target tarvolix_file_fuzzer tarvolix_valuation_fuzzer
  for fuzzer in file valuation; do
    # New inputs go to a corpus of the build; the seed corpus of the tree stays as it is.
    mkdir -p "$fuzz_dir/corpus-$fuzzer"
    log="$fuzz_dir/fuzz-$fuzzer.log"
    if ! "$fuzz_dir/tests/fuzz/tarvolix_${fuzzer}_fuzzer" -max_total_time=30 -timeout=5 -print_final_stats=1 \
        -artifact_prefix="$fuzz_dir/$fuzzer-" "$fuzz_dir/corpus-$fuzzer" tests/fuzz/corpus >"$log" 2>&1; then
      tail -n 60 "$log" >&2
      echo "The $fuzzer fuzzer found a fault; the input is in $fuzz_dir/ ($fuzzer-crash-*, $fuzzer-timeout-*)." >&2
      exit 1
    fi
    echo "The $fuzzer fuzzer:"
    grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec))' "$log"
  done
else
  echo "clang with libFuzzer not found: the fuzzers were skipped."
fi
