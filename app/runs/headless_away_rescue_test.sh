#!/bin/sh
# Runs the near cell block (C02_M28) headless with the player's input of AwayRescueRun.txt: the jump
# to Orrin Reach and the landing at the prison station, three crew sent in, the lever thrown, one
# prisoner away in the dock's escape pod and the other seated aboard, the team back by the return
# panel, the captain at the helm, the gate to Haven tagged, the jump home, the landing and the win
# with the seated prisoner brought home on the side, all by taps and keys. The run must exit 0, log
# no error line, and log all of that in this order.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "away rescue" "$data" "$game" --headless --mission C02_M28 --seed 1 --frames 12100 --content "$content" \
    --input-script "$script"
step '\[SKIP MISSION\] C02_M28' '\[NAVIGATION\] Landed at PrisonStation' "the ship never landed at the prison station"
step 'Landed at PrisonStation' '\[AWAY TEAM\] Fog lifts from Dock' "the team never went in"
step 'Fog lifts from Dock' '\[AWAY TEAM\] Door CellDoor opens' "the lever never opened the cells"
step 'Door CellDoor opens' '\[AWAY TEAM\] .* is rescued, away in an escape pod' "no prisoner left by the escape pod"
step 'Door CellDoor opens' '\[AWAY TEAM\] .* is rescued, to be seated aboard' "no prisoner walked to the dock"
step 'is rescued, to be seated aboard' '\[AWAY TEAM\] The team returns to the ship, 3 of them from Dock' \
    "the team never came back aboard from the dock"
step 'The team returns to the ship' '\[CREW\] .* is at the station Seat' "the freed prisoner was never seated aboard"
step 'The team returns to the ship' '\[CREW\] .* is at the station Captain' "nobody sat down at the helm"
step 'The team returns to the ship' '\[NAVIGATION\] In orbit of PrisonStation' "the ship never lifted off"
step 'In orbit of PrisonStation' '\[NAVIGATION\] Tagged the jump gate HyperSpaceWaypoint_Haven' \
    "the gate to Haven was never tagged"
step 'Tagged the jump gate HyperSpaceWaypoint_Haven' 'PlayerShipMotionInstructionFinishHyperSpace.JumpToArea' \
    "the ship never jumped home"
step 'Tagged the jump gate HyperSpaceWaypoint_Haven' '\[NAVIGATION\] Landed at HomeStation' "the ship never landed at home"
step 'Landed at HomeStation' '\[MISSION\] Mission ended: won, ' "the mission did not end won"
step 'Mission ended: won' 'GoToDebrief: mission MissionDataTemplate_C02_M28_1, .*, optional 1,' \
    "the prisoner seated aboard was not brought home"
