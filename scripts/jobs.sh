#!/usr/bin/env bash
# Prints how many compilers may run at once: one per core, but no more than the memory now available holds
# at about 1.5 GB each (a test unit takes about 1 GB to compile), and at least one. JOBS=N in the
# environment sets it instead.
set -euo pipefail
if [ -n "${JOBS:-}" ]; then
  if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS=$JOBS is not a whole number of 1 or more" >&2
    exit 1
  fi
  echo "$JOBS"
  exit 0
fi
cores="$(nproc)"
available_kb="$(sed -n 's/^MemAvailable: *\([0-9]*\) kB/\1/p' /proc/meminfo 2>/dev/null || true)"
per_job_kb=$((1536 * 1024))
jobs="$cores"
if [ -n "$available_kb" ]; then
  by_memory=$((available_kb / per_job_kb))
  if [ "$by_memory" -lt "$jobs" ]; then jobs="$by_memory"; fi
fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi
echo "$jobs"
