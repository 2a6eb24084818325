#!/usr/bin/env bash
# Sets up, builds and starts svcadjust. The port list always offers the built-in virtual
# printers (USB001: Corvel Photo T500, USB002: Corvel Photo T510); opening one starts it.
# Their panel window: right-click the boot window, "Printer panel". SVCADJUST_VPRINTER_SPEED
# (instant, or a factor such as 0.1) makes the built-in printers faster (README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
svcadjust is built, but this machine has no display (neither DISPLAY nor WAYLAND_DISPLAY is set),
so the window cannot be shown here. To see it:
  - from a desktop session, run this script again there, or log in with `ssh -X` and run it;
  - or give it a virtual display (package xvfb, installed by scripts/install-deps.sh):
      Xvfb :99 -screen 0 1280x1024x24 &
      DISPLAY=:99 bash scripts/start.sh
    and look at it with a VNC server on :99 or a screenshot (xwd -root -display :99).
  - or use the terminal front end against the same virtual printer:
      build/bin/svcadjust-cli --help
MSG
    exit 2
fi
exec build/bin/svcadjust "$@"
