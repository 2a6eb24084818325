#!/usr/bin/env bash
# Builds and runs the whole test suite headless (Qt offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
jobs=${SVC_JOBS:-$jobs}
ctest --preset default -j "$jobs"
