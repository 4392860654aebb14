#!/bin/sh
# Runs the default test mission headless with the player's taps of pilot_panel_takeoff.script: the
# pilot is selected, the pilot's panel shows and its take-off button lifts the ship. The run must
# exit 0, log no error line and log the pilot selected and the panel's take-off pressed.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
rm -rf "$data"
mkdir -p "$data"
log="$data/run.log"
status=0
"$game" --headless --mission --frames 1000 --content "$content" --data-dir "$data" --input-script "$script" \
    --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the pilot panel run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
grep -q 'Selected' "$log" && grep -q 'Pilot panel: take off' "$log" || { echo "the panel's take-off was never pressed" >&2; exit 1; }
