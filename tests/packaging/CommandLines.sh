#!/usr/bin/env bash
# Every program's command line in one table: --help on standard output with exit 0 and nothing
# on standard error, --version, a wrong option refused with exit 2 on standard error, and
# --opt=value and "--" taken. Arguments: the folder of the programs, the version.
set -uo pipefail
bin=$1 version=$2
work=$(mktemp -d)
# The built-in printers the commands start outlive them: end each one (its lock file holds its
# process id) before its folders go, or it lingers with no socket until its idle exit.
cleanup() {
    local lock pid
    for lock in "$work"/run/svcadjust/*.lock; do
        [ -f "$lock" ] || continue
        pid=$(head -c 16 "$lock" | tr -dc 0-9)
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_RUNTIME_DIR=$work/run XDG_STATE_HOME=$work/state \
    XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
# run STATUS PROGRAM ARGS...: the exit status must be STATUS; leaves out.txt and err.txt.
run() {
    local want=$1 program=$2
    shift 2
    timeout 20 "$bin/$program" "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null
    local got=$?
    [ "$got" -eq "$want" ] || fail "$program $*: exit $got, not $want: $(cat "$work/err.txt")"
}

# A small dump for eepdump, a capture for vprinter-capture (made by a printer run below).
head -c 60 /dev/zero >"$work/bkupdata.eep"

for program in svcadjust svcadjust-cli vprinter vprinter-panel eepdump vprinter-capture; do
    run 0 "$program" --help
    grep -q "^Usage: $program" "$work/out.txt" || fail "$program --help: no usage on standard output"
    [ ! -s "$work/err.txt" ] || fail "$program --help wrote to standard error"
    run 0 "$program" --version
    [ "$(cat "$work/out.txt")" = "$program (svcadjust) $version" ] ||
        fail "$program --version: $(cat "$work/out.txt")"
    run 2 "$program" --no-such-option
    [ ! -s "$work/out.txt" ] || fail "$program --no-such-option wrote to standard output"
    grep -q "^$program: " "$work/err.txt" || fail "$program --no-such-option: no message"
done

# --opt=value and "--" before the operands.
run 0 eepdump --json -- "$work/bkupdata.eep"
grep -q '"kind":"backup"\|"kind": "backup"' "$work/out.txt" || fail "eepdump --json -- FILE"
run 0 svcadjust-cli --model=t500 --port=USB001 -- status
grep -q "Printer is ready." "$work/out.txt" || fail "svcadjust-cli --model=... -- status"
run 0 svcadjust-cli history --since=2004-07-03 --json
run 2 svcadjust-cli --model=t600 --port=USB001 status
run 0 vprinter --port=USB001 --control info
run 0 svcadjust-cli --model t500 --port USB001 --yes eeprom save "$work/x.eep"
run 0 vprinter --model=t510 --port=USB009 --state="$work/u9.state" --idle-exit=1 \
    --capture="$work/u9.cap"
run 0 vprinter-capture --summary -- "$work/u9.cap"
run 2 svcadjust --model=t600
grep -qF 'svcadjust: unknown model "t600"; the models are t500 and t510.' "$work/err.txt" ||
    fail "svcadjust --model=t600: $(cat "$work/err.txt")"
run 2 svcadjust --model t500 --port=USB099
grep -qF 'svcadjust: port "USB099" is not in the port list; the ports are USB001' "$work/err.txt" ||
    fail "svcadjust --port=USB099: $(cat "$work/err.txt")"
run 0 svcadjust-cli bid --help
grep -q "^Usage: svcadjust-cli .* bid " "$work/out.txt" || fail "svcadjust-cli bid --help"
run 2 svcadjust-cli status --no-such-option
grep -q "^svcadjust-cli: unknown option --no-such-option for status" "$work/err.txt" ||
    fail "svcadjust-cli status --no-such-option"
run 0 svcadjust-cli --model t500 --port USB001 bid read --kind=pg-
grep -q "^vsd3-color=" "$work/out.txt" || fail "svcadjust-cli bid read --kind=pg-"
run 2 eepdump "$work/bkupdata.eep" "$work/bkupdata.eep"
run 1 eepdump -- "$work/missing.eep"

# The installed bash completion of svcadjust-cli, as bash calls it. Each row: the line typed up
# to the cursor | the words offered, in order.
# shellcheck disable=SC1091
source "$(dirname "$0")/../../packaging/completion/svcadjust-cli"
compopt() { :; }
COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'
while IFS='|' read -r typed offered; do
    COMP_LINE="$bin/$typed"
    COMP_POINT=${#COMP_LINE}
    _svcadjust_cli
    [ "${COMPREPLY[*]}" = "$offered" ] || fail "completion of \"$typed\": ${COMPREPLY[*]}"
done <<'TABLE'
svcadjust-cli --model t500 --port USB00|USB001 USB002
svcadjust-cli --model=t5|t500 t510
svcadjust-cli sta|status stats
svcadjust-cli --model t500 --port USB001 bid write --kind=p|pg-
svcadjust-cli --model t500 --port USB001 bid write vsd3|vsd3-black= vsd3-color=
svcadjust-cli history --s|--since
TABLE

# Streams, both piped: what the command exists to show on standard output, its messages on
# standard error, no percentages into a pipe. Each row: the command | a line on standard output
# (none: nothing there) | a line on standard error and not on standard output.
while IFS='|' read -r args shown said; do
    args=${args//WORK/$work}
    # shellcheck disable=SC2086
    run 0 svcadjust-cli --model t500 --port USB001 $args
    if [ -n "$shown" ]; then
        grep -qF -- "$shown" "$work/out.txt" || fail "$args: \"$shown\" not on standard output"
    else
        [ ! -s "$work/out.txt" ] || fail "$args: standard output is not empty: $(cat "$work/out.txt")"
    fi
    if [ -n "$said" ]; then
        grep -qF -- "$said" "$work/err.txt" || fail "$args: \"$said\" not on standard error"
        ! grep -qF -- "$said" "$work/out.txt" || fail "$args: \"$said\" on standard output"
    fi
    ! grep -qxE '[0-9]{1,3}%' "$work/out.txt" "$work/err.txt" || fail "$args: percentages into a pipe"
done <<'TABLE'
status|Printer is ready.|
bid read|vsd1-black=|Reading now...
first-dot read|first-dot=|has been read properly.
usbid read|USB ID = |Reading now...
waste-ink read|Waste ink pad counter value = |Reading now...
--yes eeprom save WORK/s.eep||Save all EEPROM data function has completed.
print nozzle-check||The nozzle check pattern print has been completed.
TABLE
exit $failed
