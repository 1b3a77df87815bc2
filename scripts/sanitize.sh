#!/usr/bin/env bash
# Builds the program and its tests with the address and undefined-behaviour sanitizers
# (clang), runs every test, runs the tests that start threads under the thread sanitizer,
# then runs each fuzz target from its corpus for a while.
# FUZZ_SECONDS sets how long each target runs (default 60; 0 skips fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

packages=(clang libclang-rt-14-dev llvm)
install_missing "${packages[@]}"

build=build-sanitize
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer"
# Line tables are enough for the reports, and build much faster than full debug data.
optimise="-O1 -g1 -DNDEBUG"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise" \
    -DVELLUMIX_BUILD_BENCH=OFF -DVELLUMIX_BUILD_TOOLS=OFF -DVELLUMIX_BUILD_FUZZERS=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest --output-on-failure -j "$(nproc)")

# The thread sanitizer over the tests that start threads (printing beside the window, the
# preview and its pages, the renderer on a thread of its own, reading ahead and indexing a data
# file), in a build of its own: only those programs are built, so the stage stays short. Any
# report fails it (fuzz/tsan.supp says what is left to Qt's own libraries, and why). The
# classes that start other programs (the program itself, the decoders that read codes back)
# are left out: the sanitizer of this compiler fails when a program with threads forks.
tsan=build-tsan
tsan_started=$SECONDS
if [ ! -f "$tsan/build.ninja" ]; then
  cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise" \
    -DVELLUMIX_BUILD_BENCH=OFF -DVELLUMIX_BUILD_TOOLS=OFF -DVELLUMIX_BUILD_FUZZERS=OFF >/dev/null
fi
cmake --build "$tsan" -j "$(nproc)" --target tst_print tst_printcontrol tst_merge
(
  unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
  export TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=$PWD/fuzz/tsan.supp"
  export LC_ALL=C.UTF-8 QTEST_DISABLE_STACK_TRACE=1
  cd "$tsan/tests"
  VX_TEST_CLASS=RenderThread,PicturePages print/tst_print
  VX_TEST_CLASS=RecordIndexing,ReadingAhead merge/tst_merge
  CUPS_SERVER=/nonexistent/cups.sock VX_TEST_CLASS=PrintControlTests,PreviewWindow \
    print/tst_printcontrol
)
echo "Thread sanitizer: $((SECONDS - tsan_started)) s"

seconds="${FUZZ_SECONDS:-60}"
((seconds > 0)) || exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one target; new inputs go to a scratch folder, the committed corpus is only read.
fuzz() {
  local name=$1
  mkdir -p "$work/$name"
  if "$build/fuzz/fuzz_$name" "$work/$name" "fuzz/corpus/$name" -dict="fuzz/$name.dict" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$work/$name-" -print_final_stats=1 >"$work/$name.log" 2>&1; then
    echo "fuzz_$name: $(awk '/^stat::number_of_executed_units/ {print $2}' "$work/$name.log")" \
      "runs, $(grep -oE 'cov: [0-9]+' "$work/$name.log" | tail -1)," \
      "corpus $(ls "$work/$name" | wc -l) new"
  else
    echo "fuzz_$name found a fault:"
    tail -n 60 "$work/$name.log"
    mkdir -p fuzz/findings
    cp "$work/$name"-* fuzz/findings/ 2>/dev/null || true
    return 1
  fi
}

# As many targets at a time as there are cores.
status=0
names=($(ls fuzz/corpus))
for ((i = 0; i < ${#names[@]}; i += $(nproc))); do
  pids=()
  for name in "${names[@]:i:$(nproc)}"; do
    fuzz "$name" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
done
exit $status
