#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need. Safe to run again:
# it asks apt only for what is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    zlib1g-dev libsqlite3-dev
    # the shop's service record: libpq, and a PostgreSQL server for the tests to start
    libpq-dev postgresql
    poppler-utils
    # the sheet reader: image analysis, scanners (and SANE's pnm backend for the tests), JSON
    libopencv-dev libsane-dev libsane1 sane-utils nlohmann-json3-dev
    # the window on a machine without a display: Xvfb, and xwd for the screenshot start.sh names
    xvfb xauth x11-utils x11-apps fonts-dejavu-core openbox
    # fuzzing (clang with libFuzzer; llvm for readable crash stacks)
    clang libclang-rt-dev llvm
    # the Debian package: dependencies from the shared libraries (dpkg-shlibdeps, file)
    dpkg-dev file
    # the backup digest (libcrypto) and every JSON output
    libssl-dev nlohmann-json3-dev
    # the command lines of the programs without Qt
    libcli11-dev
    # the package's checks, its manual pages, icons and the translations
    lintian appstream desktop-file-utils help2man librsvg2-bin qt6-l10n-tools
    # Qt's own texts (standard buttons) in the technician's language
    qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "install-deps: this is not a Debian-like system (no apt-get); install the equivalents of" \
         "these packages by hand, then run this again: ${missing[*]}" >&2
    exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "install-deps: these packages are missing and I am not root (no sudo): ${missing[*]}" >&2
        exit 1
    fi
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
