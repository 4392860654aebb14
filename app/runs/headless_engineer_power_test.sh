#!/bin/sh
# Runs the default test mission headless with the player's taps of MissionEngineerPower.txt: the
# engineer is selected, a unit leaves the weapons and the shields' add takes it. The run must exit
# 0, log no error line and log both presses as done.
# Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
data=$3
rm -rf "$data"
mkdir -p "$data"
log="$data/run.log"
status=0
"$game" --headless --mission --frames 700 --content "$content" --data-dir "$data" \
    --input-script "$content/input/MissionEngineerPower.txt" --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the engineer power run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
grep -q 'Engineer panel: remove power from Weapons$' "$log" || { echo "no unit left the weapons" >&2; exit 1; }
grep -q 'Engineer panel: add power to Shields$' "$log" || { echo "the shields never took the unit" >&2; exit 1; }
