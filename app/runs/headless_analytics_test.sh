#!/bin/sh
# Runs the game headless twice over a fresh data folder and checks what the usage analytics
# recorded locally: opened and installed on the first run, opened alone on the second, and each
# run closed once. Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
data=$3
rm -rf "$data"
for run in 1 2; do
    "$game" --headless --frames 120 --content "$content" --data-dir "$data" --fail-on-error > /dev/null
done
record="$data/analytics.jsonl"
# Without the record every count below would be empty, and an empty count compares as neither
# equal nor unequal.
[ -s "$record" ] || { echo "nothing was recorded in $record" >&2; exit 1; }
count() { grep -c "\"event\":\"$1\"" "$record" || true; }
fail=0
check() {
    if [ "$(count "$1")" -ne "$2" ]; then
        echo "expected $2 \"$1\" event(s) in $record, found $(count "$1")" >&2
        fail=1
    fi
}
check "Application Opened" 2
check "Application Installed" 1
check "Application Closed" 2
grep -q '"AppVersionInstalled"' "$data/settings.json" || { echo "AppVersionInstalled was not stored" >&2; fail=1; }
exit $fail
