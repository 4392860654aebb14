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
. "$(dirname "$0")/headless_run.sh"
headless_run "pilot panel" "$data" "$game" --headless --mission --frames 1000 --content "$content" --input-script "$script"
grep -q 'Selected' "$log" && grep -q 'Pilot panel: take off' "$log" || { echo "the panel's take-off was never pressed" >&2; exit 1; }
