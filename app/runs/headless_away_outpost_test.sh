#!/bin/sh
# Runs the near outpost (C02_M26) headless with the player's input of AwayOutpostRun.txt: the jump
# to Orrin Reach, the landing beacon tagged and the landing at the outpost, three crew sent in from
# the cargo bay, and in the level the plates, vault door, fog, alarm, corridor purge and the
# self-destruct's forced return with somebody back at the helm as the ship lifts off, then the jump
# home, the landing at the home station and the mission won with the debriefing, all by taps. The
# run must exit 0, log no error line, and log all of that in this order.
# Arguments: the game, the content folder, the script, a data folder to use (emptied first).
set -eu
game=$1
content=$2
script=$3
data=$4
. "$(dirname "$0")/headless_run.sh"
headless_run "away outpost" "$data" "$game" --headless --mission C02_M26 --seed 1 --frames 14500 --content "$content" \
    --input-script "$script"
step '\[SKIP MISSION\] C02_M26' '\[NAVIGATION\] Tagged the jump gate HyperSpaceWaypoint_OrrinReach' "the gate to Orrin Reach was never tagged"
step 'Tagged the jump gate HyperSpaceWaypoint_OrrinReach' 'PlayerShipMotionInstructionFinishHyperSpace.JumpToArea' "the ship never jumped"
step 'PlayerShipMotionInstructionFinishHyperSpace.JumpToArea' '\[NAVIGATION\] Landed at OutpostStation' "the ship never landed at the outpost"
step 'Landed at OutpostStation' '\[AWAY TEAM\] Fog lifts from Dock' "the team never went in"
step 'Fog lifts from Dock' '\[AWAY TEAM\] Plate PlateWest pressed' "the west plate was never pressed"
step 'Plate PlateWest pressed' '\[AWAY TEAM\] Plate PlateEast pressed' "the east plate was never pressed"
step 'Plate PlateEast pressed' '\[AWAY TEAM\] Door VaultDoor opens' "the plates never opened the vault door"
step 'Door VaultDoor opens' '\[AWAY TEAM\] Fog lifts from Vault' "the vault's fog never lifted"
step 'Fog lifts from Vault' '\[AWAY TEAM\] Alarm HallAlarm sounds' "the hall's tripwire never sounded the alarm"
step 'Alarm HallAlarm sounds' '\[AWAY TEAM\] Purge CorridorVent vents its rooms' "the corridor's sensor never started the purge"
step 'Purge CorridorVent vents its rooms' '\[AWAY TEAM\] Purge CorridorVent is over' "the purge never ended"
step 'Purge CorridorVent is over' '\[AWAY TEAM\] Forced return EscapeTimer counts down' "the self-destruct console never started the countdown"
step 'Forced return EscapeTimer counts down' '\[AWAY TEAM\] Forced return EscapeTimer ran out' "the forced return never ran out"
step 'Forced return EscapeTimer ran out' '\[CREW\] .* is at the station Captain' "nobody sat down at the helm after the forced return"
step 'Forced return EscapeTimer ran out' '\[NAVIGATION\] In orbit of OutpostStation' "the ship never lifted off the outpost"
step 'In orbit of OutpostStation' '\[NAVIGATION\] Tagged the jump gate HyperSpaceWaypoint_Haven' "the gate to Haven was never tagged"
step 'Tagged the jump gate HyperSpaceWaypoint_Haven' 'PlayerShipMotionInstructionFinishHyperSpace.JumpToArea' "the ship never jumped home"
step 'Tagged the jump gate HyperSpaceWaypoint_Haven' '\[NAVIGATION\] Landed at HomeStation' "the ship never landed at home"
step 'Landed at HomeStation' '\[MISSION\] Mission ended: won, ' "the mission did not end won"
step 'Mission ended: won' 'GoToDebrief: mission MissionDataTemplate_C02_M26_1, seed 1, complete' "the debriefing was never reached with the mission complete"
