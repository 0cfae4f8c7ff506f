#!/usr/bin/env bash
# fuzz/fuzz.sh BUILD SECONDS [PROCESSES]
#
# Runs every fuzzer of the fuzz build in BUILD (configured with -DFORMS_FUZZ=ON
# and clang) side by side for SECONDS seconds, from the committed corpus, each in
# PROCESSES processes (1 unless given). What they find goes to
# BUILD/fuzz/NAME.findings/ and fails the run; the new inputs that reached new
# code go to BUILD/fuzz/NAME.corpus/ and count for the next run.
set -euo pipefail
build=$1
seconds=${2:-60}
processes=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)

export QT_QPA_PLATFORM=offscreen
# Several processes take turns on shorter jobs, which also keeps a long run from
# piling up the sanitizers' memory.
parallel=()
[ "$processes" -gt 1 ] && parallel=(-fork="$processes")
pids=() names=()
for fuzzer in "$build"/fuzz/*_fuzzer; do
    name=$(basename "$fuzzer")
    mkdir -p "$build/fuzz/$name.corpus" "$build/fuzz/$name.findings"
    # A solve that takes 10 seconds is a hang, since none takes a second.
    "$fuzzer" "${parallel[@]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -dict="$here/$name.dict" \
        -artifact_prefix="$build/fuzz/$name.findings/" "$build/fuzz/$name.corpus" "$here/corpus/$name" \
        >"$build/fuzz/$name.log" 2>&1 &
    pids+=($!) names+=("$name")
done

status=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "$name: $(grep -E '^(Done|#[0-9]+)' "$build/fuzz/$name.log" | tail -n 1)"
    else
        status=1
        grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse)' "$build/fuzz/$name.log" | tail -n 60
        echo "$name found a fault; the input is in $build/fuzz/$name.findings/" >&2
    fi
done
exit $status
