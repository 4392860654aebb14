#!/bin/sh
# Writes a new campaign into slot 0 of a fresh data folder, then opens the home base with it
# headless: the run must exit 0 without an error line, through the new-game opening into the base.
# Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
data=$3
rm -rf "$data"
mkdir -p "$data"
"$game" --new-campaign 0 --content "$content" --data-dir "$data" > "$data/new-campaign.log" 2>&1 ||
    { echo "--new-campaign 0 failed" >&2; cat "$data/new-campaign.log" >&2; exit 1; }
log="$data/run.log"
status=0
"$game" --headless --frames 1500 --content "$content" --base 0 --data-dir "$data" --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the home base run exited with $status" >&2; tail -20 "$log" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
grep -q "\[MENU\] Route: the home base's new-game opening" "$log" ||
    { echo "the base did not open through the new-game opening" >&2; exit 1; }
grep -q '\[GAMEFLOW\] LOADING TO SCENE InGameBase' "$log" || { echo "the home base scene never loaded" >&2; exit 1; }
