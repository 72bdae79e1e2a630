#!/bin/sh
# The demo session's speed: its levels' clock over wall time, pinned to one core, median of 5 runs, with each
# shift's median frame, and the time from a new run to its first screen. Build the bench first
# (-DGAME_BUILD_BENCH=ON, target bench_session).
# Usage: bench/session_speed.sh [build folder] [core]
set -e
build=${1:-build/default}
core=${2:-3}
exec taskset -c "$core" "$build/bench/bench_session" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_counters_tabular=true
