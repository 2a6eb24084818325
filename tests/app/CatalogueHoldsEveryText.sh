#!/usr/bin/env bash
# The German catalogue holds every text the sources mark: lupdate run over a copy of it finds
# nothing new. A text added without update_translations would otherwise stay English in the
# German windows while the catalogue looks finished.
# Usage: CatalogueHoldsEveryText.sh LUPDATE TS_FILE INCLUDE_DIR SOURCE...
set -euo pipefail
lupdate=$1 ts=$2 include=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/catalogue.ts"
"$lupdate" -tr-function-alias QT_TRANSLATE_NOOP+=SVC_TRANSLATE_NOOP -locations none \
    -no-obsolete -silent -I "$include" "$@" -ts "$work/catalogue.ts" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
}
missing=$(grep -B1 'type="unfinished"' "$work/catalogue.ts" |
    sed -n 's/.*<source>\(.*\)<\/source>.*/\1/p' || true)
if [ -n "$missing" ]; then
    echo "texts the sources mark that $(basename "$ts") does not hold (run the update_translations target and translate them):" >&2
    echo "$missing" >&2
    exit 1
fi
