#!/usr/bin/env bash
# The files the package gives the desktop and man, as built: the desktop entry passes
# desktop-file-validate without a word and names the window's class, the AppStream metadata
# passes appstreamcli, and every manual page has its sections and a date.
# Arguments: the packaging build folder, the application id, the window class, programs...
set -uo pipefail
dir=$1 id=$2 class=$3
shift 3
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

entry=$dir/$id.desktop
messages=$(desktop-file-validate "$entry" 2>&1)
[ -z "$messages" ] || fail "desktop-file-validate: $messages"
grep -qx "StartupWMClass=$class" "$entry" || fail "$entry names no StartupWMClass=$class"
grep -qx "Icon=$id" "$entry" || fail "$entry names no Icon=$id"
appstreamcli validate --no-net "$dir/$id.metainfo.xml" >/dev/null 2>&1 ||
    fail "appstreamcli: $(appstreamcli validate --no-net --explain "$dir/$id.metainfo.xml" 2>&1)"
for size in 16 22 24 32 48 64 128 256; do
    icon=$dir/icons/${size}x$size/$id.png
    [ "$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')" = "${size}x$size" ] ||
        fail "$icon is not a ${size}x$size PNG"
done

for program in "$@"; do
    page=$dir/man/$program.1.gz
    if [ ! -f "$page" ]; then
        fail "no manual page $page"
        continue
    fi
    text=$(zcat "$page")
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
        grep -q "^\.SH \"\?$section\"\?\$" <<<"$text" || fail "$program.1 has no $section"
    done
    # .TH NAME 1 "DATE" ...: a date, not an empty string.
    grep -Eq '^\.TH [^ ]+ "?1"? "[A-Za-z]+ [0-9]{4}"' <<<"$text" || fail "$program.1 has no date"
    grep -q "^\.BR $program (1)" <<<"$(sed -n '/^\.SH "\?SEE ALSO/,$p' <<<"$text")" &&
        fail "$program.1 sees itself in SEE ALSO"
    # It renders without a warning from man.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$program.1 renders with warnings: $warnings"
done
exit $failed
