#!/bin/sh
# The campaign's end in two launches. A campaign one mission before the end is written into a
# fresh data folder by the fixture program (the game's own save writer); the first launch plays
# content/input/FinaleLastLight.txt: Continue into the home base, the last mission C04_M01 chosen
# in the briefing room and won (the soak run fights it; the way home is fast-forwarded), the
# debriefing tapped through, then the final cutscene, the victories and the credits roll, sat
# through to the main menu. The second launch plays content/input/FinaleContinue.txt: Continue now
# shows the completion popup, and its OK opens the home base under the solar system's sky. Both
# runs must exit 0 without an error line.
# Arguments: the game, the fixture program, the content folder, a folder to use (emptied first).
set -eu
game=$1
fixture=$2
content=$3
folder=$4
. "$(dirname "$0")/headless_run.sh"
rm -rf "$folder"
mkdir -p "$folder/campaign"
"$fixture" "$content" "$folder/campaign" > "$folder/fixture.log" 2>&1 ||
    { cat "$folder/fixture.log" >&2; echo "the fixture save could not be written" >&2; exit 1; }
grep -q 'New campaign of GameMode_MainCampaign written to .*(4 crew, .*12000 research)' "$folder/fixture.log" ||
    { echo "the fixture save is not the campaign one mission before the end" >&2; exit 1; }
data="$folder/campaign"
log="$folder/last-light.log"
status=0
"$game" --headless --content "$content" --seed 0 --soak-run --frames 12500 \
    --input-script "$content/input/FinaleLastLight.txt" --data-dir "$data" --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the last mission's run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
step 'Route: the home base' 'Campaign: 4 mission(s) complete' "Continue did not open the campaign one mission before the end"
step 'LOADING TO SCENE InGameBase' 'MISSION START\] C04_M01' "the briefing room never started the last mission"
step 'MISSION START\] C04_M01' 'SOAK\] The fight is won' "the last stand was not won"
step 'The fight is won' 'SPEED\] Fast forward' \
    "the way home was not fast-forwarded (the script's tap after the take-off may need a later time)"
step 'MISSION START\] C04_M01' 'Mission ended: won, ' "the last mission was not won"
step 'Mission ended: won' 'GoToDebrief: mission MissionData_C04_M01, .*, complete' "the win never reached the debriefing"
step 'GoToDebrief: mission MissionData_C04_M01' 'DEBRIEF\] Finished; the mission.s cutscene FinalCutscene plays' \
    "the debriefing did not end in the final cutscene"
step 'FinalCutscene plays' 'CUTSCENE\] Finished; the credits follow' "the final cutscene did not lead to the credits"
step 'the credits follow' 'CREDITS\] The victories are shown (1 of 1); the credits roll' "the victory card was not shown"
step 'the credits roll' 'Track fired: Game Completed .*"pageOrScreenName":"credits"' "the credits recorded no usage event"
step 'the credits roll' 'CREDITS\] The roll ran to its end; back to MainMenu' "the credits roll did not run to its end"
step 'roll ran to its end' 'LOADING TO SCENE MainMenu' "the credits did not return to the main menu"
step 'LOADING TO SCENE MainMenu' 'UI\] Screen: Home' "the main menu never showed after the credits"
step 'UI\] Screen: Home' 'POPUP\] Dismissed: StandardPopupOKOnly' "the finished campaign's popup at the menu was not answered"
grep -q '"C04_M01"' "$data/Veltranix_Main_0.dat" || { echo "the last mission's win is not in the campaign file" >&2; exit 1; }
# The second launch keeps the first one's folder.
log="$folder/continue.log"
status=0
"$game" --headless --content "$content" --seed 0 --frames 1200 --input-script "$content/input/FinaleContinue.txt" \
    --data-dir "$data" --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the finished campaign's Continue run exited with $status" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
step 'Slot 0 to load' 'MENU\] Route: completion popup, then the home base' "Continue did not find the campaign finished"
step 'Route: completion popup' 'POPUP\] Shown: StandardPopup' "the completion popup never showed"
step 'POPUP\] Shown: StandardPopup' 'LOADING TO SCENE InGameBase' "the completion popup's OK did not open the home base"
step 'LOADING TO SCENE InGameBase' 'BASE\] Sky: SolarSystem' "the finished campaign's home base is not in the solar system"
