#!/usr/bin/env bash
# Makes the screenshots of docs/screenshots/ under a virtual display with a window manager, so
# the windows have the frames a person sees. Run it again whenever a window changes.
#   bash scripts/screenshots.sh [DISPLAY_NUMBER]     (default 97)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
display=":${1:-97}"
out=docs/screenshots
mkdir -p "$out"

Xvfb "$display" -screen 0 1400x1050x24 -nolisten tcp &
xvfb=$!
cleanup() {
    if [ -n "${wm:-}" ]; then
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
    DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
DISPLAY="$display" openbox &
wm=$!
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb build/bin/svcscreens "$out"
echo "screenshots: written to $out/"
