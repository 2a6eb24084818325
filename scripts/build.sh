#!/usr/bin/env bash
# Configures (once) and builds the default preset into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset default
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
# SVC_JOBS caps the build where several builds share one machine.
jobs=${SVC_JOBS:-$jobs}
cmake --build --preset default -j "$jobs"
