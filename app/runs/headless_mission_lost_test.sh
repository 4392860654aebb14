#!/bin/sh
# Runs the first campaign mission headless with the lost script: the ship flies to the black-hole
# area with its guns unmanned, the hazard warning is held away and the helm is left, so the hole
# takes the ship and its crew. The run must exit 0, log no error line, log the outcome "lost" and
# the debriefing handed to the home base.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
# Bounded a little past the script's last wait: the home base has the debriefing some 1500 frames
# before the bound.
headless_run "lost mission" "$data" "$game" --headless --mission C01_M01 --seed 5 --frames 17500 --content "$content" \
    --input-script "$script"
grep -q '\[POPUP\] Dismissed: HazardousAreaWarningPopup' "$log" ||
    { echo "the lost mission run never reached the black hole's warning" >&2; exit 1; }
grep -q '\[MISSION\] Mission ended: lost, ' "$log" || { echo "the lost mission run did not end lost" >&2; exit 1; }
grep -q 'GoToDebrief: mission MissionDataTemplate_C01_M01_5, seed 5, not complete' "$log" ||
    { echo "the home base never received the lost mission's debriefing" >&2; exit 1; }
