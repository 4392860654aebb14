#!/bin/sh
# Runs the default test mission headless, left to itself, long enough for its timed boarding to
# bring boarders aboard and for them to fight; the run must exit 0, log no error line and log the
# boarders' arrival. Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
data=$3
rm -rf "$data"
mkdir -p "$data"
log="$data/run.log"
status=0
"$game" --headless --mission --frames 4200 --content "$content" --data-dir "$data" --fail-on-error > "$log" 2>&1 ||
    status=$?
[ "$status" -eq 0 ] || { echo "the boarding run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
grep -q 'boarders come aboard' "$log" || { echo "no boarders came aboard" >&2; exit 1; }
