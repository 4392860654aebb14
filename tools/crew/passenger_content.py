#!/usr/bin/env python3
"""Writes the passengers' content: their role (content/missions/passengers/CrewRole_Passenger.json),
the authored passenger looks the spawner may pick (content/crew/passengers/Passenger_<Name>.json),
the looks of the station folk who speak on the top bar (content/crew/stationfolk/<Name>.json),
the passenger character template (content/templates/crew/Passenger.json) and its status overlay
(content/templates/overlays/PassengerStatusOverlay.json).

The character and its overlay are read from the crew's committed ones and changed only where a
passenger differs: the passenger's brain instead of the crew's, and an overlay with its name,
bars, speaking mark and count-down but no selection, number or rarity marks.
Run it again after changing the tables or the crew's templates; the JSON is what the game reads.
With --check it writes nothing and fails when a committed file differs from what it would write.
Usage: passenger_content.py [--check] [content folder]
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

CREW_TEMPLATE = "templates/crew/CrewMember.json"
CREW_OVERLAY = "templates/overlays/CrewStatusOverlay.json"
PASSENGER_TEMPLATE = "templates/crew/Passenger.json"
PASSENGER_OVERLAY = "templates/overlays/PassengerStatusOverlay.json"
# Outside the crew folder: not one of the roles the crew catalogue holds.
ROLE = "missions/passengers/CrewRole_Passenger.json"
# The role the speakers and the spawner look passengers up by.
ROLE_IDENTIFIER = "Passenger"
# Authored looks: name: (first name, surname, body, skin, hair, hair colour, eyes, mouth, clothing, variant).
LOOKS = {
    "Passenger_Odalys": ("Odalys", "Venn", "CharacterModel_Female", "Skin_Olive", "Hair_Bob", "HairColour_Black",
                         "Eyes_Almond", "Mouth_Smile", "CrewEquipment_Clothing_FlightSuit", 2),
    "Passenger_Henrik": ("Henrik", "Aldane", "CharacterModel_Male", "Skin_Fair", "Hair_Buzz", "HairColour_Grey",
                         "Eyes_Tired", "Mouth_Neutral", "CrewEquipment_Clothing_Jumpsuit", 2),
}
# People at stations who speak on the top bar but never come aboard, in the same columns.
STATION_FOLK = {
    "Dockmaster_Ysolde": ("Ysolde", "Marr", "CharacterModel_Female", "Skin_Tan", "Hair_Bob", "HairColour_Grey",
                          "Eyes_Almond", "Mouth_Neutral", "CrewEquipment_Clothing_Jumpsuit", 1),
    "DockHand_Tomas": ("Tomas", "Brel", "CharacterModel_Male", "Skin_Olive", "Hair_Buzz", "HairColour_Black",
                       "Eyes_Tired", "Mouth_Smile", "CrewEquipment_Clothing_Jumpsuit", 3),
}
# Overlay children a passenger has no use for.
OVERLAY_DROPPED = {"Number", "Selected", "Unselected", "Hover", "Rare", "UltraRare", "Legendary"}


def dump(value):
    return json.dumps(value, indent=2, ensure_ascii=False) + "\n"


def role():
    return {"type": "CrewRoleTypeData", "name": "CrewRole_Passenger", "fields": {
        "m_roleIdentifier": ROLE_IDENTIFIER,
        "m_iconName": "Icon_Role_Comms", "m_mediumIconName": "Icon_Role_Comms_Medium",
        "m_smallIconName": "Icon_Role_Comms_Small",
        "m_namedTextTitle": "crewrole_passenger_title", "m_namedTextDescription": "crewrole_passenger_desc",
        "m_skillAbilities": [], "m_skillImprovements": [], "m_unlockSecondarySkillAtLevel": 99,
        "m_secondarySkillAvailability": []}}


def look(name, spec):
    first, surname, body, skin, hair, hair_colour, eyes, mouth, clothing, variant = spec
    return {"type": "CrewMemberDataAsset", "name": name, "fields": {
        "m_firstName": first, "m_surname": surname, "m_modelType": body, "m_skinColourItem": skin,
        "m_hairMeshItem": hair, "m_hairColourItem": hair_colour, "m_facialHairMeshItem": "FacialHair_None",
        "m_facialHairColourItem": hair_colour, "m_eyeVariantItem": eyes, "m_eyeColourIndex": 0,
        "m_mouthVariantItem": mouth, "m_headGear": "", "m_headGearVariantIndex": 0, "m_gloves": "", "m_boots": "",
        "m_clothing": clothing, "m_clothingVariantIndex": variant, "m_holster": ""}}


def passenger_template(crew):
    t = copy.deepcopy(crew)
    root = t["root"]
    root["name"] = "Passenger"
    for component in root["components"]:
        if component["type"] == "StatusOverlayTracker":
            component["fields"]["m_overlayTemplate"] = PASSENGER_OVERLAY
        if component["type"] == "CrewmemberDefaultBehaviour":
            component["type"] = "PassengerDefaultBehaviour"
    return t


def passenger_overlay(crew):
    t = copy.deepcopy(crew)
    root = t["root"]
    root["name"] = "PassengerStatusOverlay"
    overlay = root["components"][0]
    fields = overlay["fields"]
    overlay["type"] = "CharacterStatusOverlayPassenger"
    overlay["fields"] = {k: fields[k] for k in ("m_healthBar", "m_oxygenBar", "m_radiationBar", "m_nameText",
                                                "m_deathTimerTextMesh", "m_speakingHierarchy")}
    root["children"] = [c for c in root["children"] if c["name"] not in OVERLAY_DROPPED]
    # The passenger overlay shows and hides the count-down itself, inside a mark that stays on.
    for child in root["children"]:
        if child["name"] == "Incapacitated":
            child.pop("active", None)
            child["components"] = [c for c in child.get("components", []) if c["type"] != "SetActiveWrapper"]
    return t


def outputs(content):
    with open(os.path.join(content, CREW_TEMPLATE), encoding="utf-8") as f:
        crew = json.load(f)
    with open(os.path.join(content, CREW_OVERLAY), encoding="utf-8") as f:
        overlay = json.load(f)
    files = {ROLE: dump(role()), PASSENGER_TEMPLATE: dump(passenger_template(crew)),
             PASSENGER_OVERLAY: dump(passenger_overlay(overlay))}
    for name, spec in LOOKS.items():
        files["crew/passengers/%s.json" % name] = dump(look(name, spec))
    for name, spec in STATION_FOLK.items():
        files["crew/stationfolk/%s.json" % name] = dump(look(name, spec))
    return files


def content_folder(argv):
    args = [a for a in argv if a != "--check"]
    return args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


if __name__ == "__main__":
    sys.exit(generated_files.run(outputs(content_folder(sys.argv[1:])), "tools/crew/passenger_content.py",
                                 "change the tables and run it again"))
