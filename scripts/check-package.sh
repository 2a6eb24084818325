#!/usr/bin/env bash
# Builds the Debian package from build/ (after scripts/build.sh), holds it to Debian's policy
# (lintian: any error or warning fails; the informational tags are shown), its desktop files
# to the desktop's (desktop-file-validate: any message fails; appstreamcli on the installed
# tree), and tries it as a user would: unpacked into a temporary root, the installed svcadjust-cli lists the ports, asks the
# installed virtual printer for its status and prints the CD-R check page from the installed
# data folder. In CI (CI=true, as root) the package is also installed with dpkg, which checks
# its dependencies, tried the same way and purged again.
set -euo pipefail
cd "$(dirname "$0")/.."
(cd build && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(svcadjust VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/svcadjust_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "check-package: $deb was not made" >&2
    exit 1
fi
echo "check-package: $deb"
dpkg-deb -f "$deb" Package Version Architecture Depends
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print "  " $6}'

work=$(mktemp -d)
# Each run of the programs gets folders of its own, never the user's.
export XDG_RUNTIME_DIR=$work/run XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data \
    XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# Ends the virtual printers started from prefix, found by the program file they run.
stop_printers() {
    local prefix=$1 pid
    for exe in /proc/[0-9]*/exe; do
        pid=${exe#/proc/}
        pid=${pid%/exe}
        if [ "$(readlink "$exe" 2>/dev/null)" = "$prefix/bin/vprinter" ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
}
cleanup() {
    stop_printers "$work/root/usr"
    rm -rf "$work"
}
trap cleanup EXIT

try_installed() {
    local prefix=$1
    echo "check-package: trying $prefix/bin"
    "$prefix/bin/svcadjust-cli" ports
    "$prefix/bin/svcadjust-cli" --model t500 --port USB001 status
    "$prefix/bin/svcadjust-cli" --model t500 --port USB001 --yes print cdr </dev/null
    "$prefix/bin/eepdump" --help >/dev/null 2>&1
    "$prefix/bin/vprinter" --port USB001 --control info >/dev/null
    stop_printers "$prefix"
}

dpkg-deb -x "$deb" "$work/root"

echo "check-package: lintian"
# Informational tags are shown, not failed. The one expected: hardening-no-fortify-functions
# on libportsel.so, which is built with _FORTIFY_SOURCE=2 (it calls __memcpy_chk) but whose
# read() and readlink() calls have buffers of sizes the compiler cannot see, so they stay
# unchecked calls and lintian counts no checked one among the functions it lists.
lintian --fail-on error,warning --display-info "$deb"
echo "check-package: desktop-file-validate"
for entry in "$work"/root/usr/share/applications/*.desktop; do
    messages=$(desktop-file-validate "$entry" 2>&1) || true
    if [ -n "$messages" ]; then
        echo "$messages" >&2
        echo "check-package: desktop-file-validate has something to say about $entry" >&2
        exit 1
    fi
done
echo "check-package: appstreamcli validate"
appstreamcli validate --no-net --explain "$work"/root/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$work/root"

try_installed "$work/root/usr"

if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then
    if dpkg-query -W -f='${Status}' svcadjust 2>/dev/null | grep -q "install ok installed"; then
        echo "check-package: svcadjust is installed on this machine already; dpkg -i skipped" >&2
    else
        dpkg -i "$deb"
        rm -rf "$XDG_RUNTIME_DIR/svcadjust" "$XDG_STATE_HOME/svcadjust"
        status=0
        try_installed /usr || status=$?
        dpkg --purge svcadjust >/dev/null
        [ "$status" -eq 0 ] || exit "$status"
    fi
fi
echo "check-package: the installed programs work"
