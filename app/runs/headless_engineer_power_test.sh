#!/bin/sh
# Runs the default test mission headless with the player's taps of MissionEngineerPower.txt: the
# engineer is selected, a unit leaves the weapons and the shields' add takes it. The run must exit
# 0, log no error line and log both presses as done.
# Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
data=$3
. "$(dirname "$0")/headless_run.sh"
headless_run "engineer power" "$data" "$game" --headless --mission --frames 700 --content "$content" \
    --input-script "$content/input/MissionEngineerPower.txt"
grep -q 'Engineer panel: remove power from Weapons$' "$log" || { echo "no unit left the weapons" >&2; exit 1; }
grep -q 'Engineer panel: add power to Shields$' "$log" || { echo "the shields never took the unit" >&2; exit 1; }
