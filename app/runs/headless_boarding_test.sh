#!/bin/sh
# Runs the default test mission headless, left to itself, long enough for its timed boarding to
# bring boarders aboard and for them to fight; the run must exit 0, log no error line and log the
# boarders' arrival. Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
data=$3
. "$(dirname "$0")/headless_run.sh"
headless_run "boarding" "$data" "$game" --headless --mission --frames 4200 --content "$content"
grep -q 'boarders come aboard' "$log" || { echo "no boarders came aboard" >&2; exit 1; }
