#!/usr/bin/env bash
# Builds the debug preset (address and undefined-behaviour sanitizers) into build-debug/ and
# runs the whole suite there; any report of either sanitizer fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build-debug/CMakeCache.txt ]; then
    cmake --preset debug
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
jobs=${SVC_JOBS:-$jobs}
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
