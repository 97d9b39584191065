#!/usr/bin/env bash
# A longer fuzzing campaign over the number text: clang's libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer. Usage: scripts/fuzz.sh [seconds]
# (300 by default). New interesting inputs go to build-fuzz/corpus; a crash is
# saved in build-fuzz/ as crash-*, to be copied into tests/fuzz/corpus so that
# CTest replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi="${1:-300}"

scripts/setup.sh
if ! command -v clang++-14 >/dev/null || [ ! -e /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends clang-14 libclang-rt-14-dev
fi

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVIRGOLANDIA_FUZZ=ON
cmake --build "$build" --parallel --target fuzz_testonumero

mkdir -p "$build/corpus"
cp -n tests/fuzz/corpus/* "$build/corpus/"
cd "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
./fuzz_testonumero -max_total_time="$secondi" -max_len=64 -print_final_stats=1 corpus
