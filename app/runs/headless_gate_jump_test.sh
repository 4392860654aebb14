#!/bin/sh
# Runs the default test mission headless with the player's input of MissionGateJump.txt: after
# take-off, tagging mode's view turned onto a jump gate tags it, the ship flies there and circles
# it, and the pilot's panel charges the hyperdrive and engages the jump. The run must exit 0, log
# no error line, and log in this order the gate tagged, the ship in orbit round it, the charge, the
# jump engaged and the jump itself.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "gate jump" "$data" "$game" --headless --mission --frames 4400 --content "$content" --input-script "$script"
tagged=$(grep -m1 '\[NAVIGATION\] Tagged the jump gate' "$log") || { echo "no jump gate was tagged" >&2; exit 1; }
echo "$tagged"
gate=$(echo "$tagged" | sed -n 's/.*Tagged the jump gate \([^ ]*\) at.*/\1/p')
step 'Tagged the jump gate' "\[NAVIGATION\] In orbit of $gate" "the ship never reached the gate"
step "In orbit of $gate" 'Pilot panel: charge the hyperdrive' "the panel never charged the hyperdrive at the gate"
step 'Pilot panel: charge the hyperdrive' 'Pilot panel: engage the jump' "the panel never engaged the jump"
step 'Pilot panel: engage the jump' 'PlayerShipMotionInstructionFinishHyperSpace.JumpToArea' "the ship never jumped"
