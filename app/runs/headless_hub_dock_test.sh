#!/bin/sh
# A fresh campaign's home base at the dock, by content/input/HubDockUpgrades.txt: a rack bought,
# the base colour stepped, the ship renamed, then the return to the main menu that saves the
# campaign. The run must exit 0 without an error line, and the campaign file it leaves must hold
# the three changes against the fresh campaign's file.
# Arguments: the game, the content folder, a data folder to use (emptied first).
set -eu
game=$1
content=$2
data=$3
rm -rf "$data"
mkdir -p "$data"
"$game" --new-campaign 0 --content "$content" --data-dir "$data" > "$data/new-campaign.log" 2>&1 ||
    { echo "--new-campaign 0 failed" >&2; cat "$data/new-campaign.log" >&2; exit 1; }
campaign="$data/Veltranix_Main_0.dat"
cp "$campaign" "$data/fresh.dat"
log="$data/run.log"
status=0
"$game" --headless --frames 2000 --content "$content" --base 0 --data-dir "$data" \
    --input-script "$content/input/HubDockUpgrades.txt" --fail-on-error > "$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the dock run exited with $status" >&2; tail -20 "$log" >&2; exit 1; }
if grep -q '^\[error\]' "$log"; then
    grep '^\[error\]' "$log" >&2
    exit 1
fi
. "$(dirname "$0")/headless_run.sh"
step 'LOADING TO SCENE InGameBase' 'POPUP\] Shown: EditTextPopup' "the rename popup never opened"
step 'Shown: EditTextPopup' 'POPUP\] Shown: PauseMenuPopup' "the pause menu never opened after the rename"
step 'Shown: PauseMenuPopup' 'LOADING TO SCENE MainMenu' "the pause menu did not return to the main menu"
python3 - "$data/fresh.dat" "$campaign" "$content/ships/ShipUpgradeEquippableMasterList.json" <<'CHECK'
import json
import sys

def read(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)

fresh, saved = read(sys.argv[1]), read(sys.argv[2])
# A new campaign draws its base colour group; the next one wraps after the catalogue's last.
groups = len(read(sys.argv[3])["fields"]["m_colourGroupItems"])
ship0, ship = fresh["m_shipUpgradeData"], saved["m_shipUpgradeData"]
colour0 = ship0["m_shipUpgradeExtraData"]["BaseTexture"]
colour = ship["m_shipUpgradeExtraData"]["BaseTexture"]
faults = []
if ship0["m_shipUpgradeSlots"]["Rack02"] != "ShipUpgrade_Rack_Empty":
    faults.append("the fresh ship's second rack is not empty: the script buys into it")
if ship["m_shipUpgradeSlots"]["Rack02"] != "ShipUpgrade_Rack_FireSuppression":
    faults.append("the bought rack is not in the save: " + ship["m_shipUpgradeSlots"]["Rack02"])
if saved["m_creditsCurrency"] != fresh["m_creditsCurrency"] - 400:
    faults.append("the credits are %d, not %d less 400" % (saved["m_creditsCurrency"], fresh["m_creditsCurrency"]))
if colour["ColorSelection"] != str((int(colour0["ColorSelection"]) + 1) % groups) or colour["ColorCustom"] != "false":
    faults.append("the base colour is not the next group: %s after %s" % (colour, colour0))
if ship["m_shipName"] != "Dawn Runner":
    faults.append("the ship's name is %r" % ship["m_shipName"])
for name in ship0["m_shipUpgradeSlots"]:
    if name != "Rack02" and ship["m_shipUpgradeSlots"][name] != ship0["m_shipUpgradeSlots"][name]:
        faults.append("the slot %s changed" % name)
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
CHECK
