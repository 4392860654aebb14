/*
 * Checks ShipContentCheck from both sides: the shipped ship must give no problems, and a ship
 * broken in one known way must give the expected line. The breakages are a table of small edits,
 * each run on a freshly built copy, so one case cannot affect the next. A separate test reads the
 * ship and text files as plain JSON and makes sure that the system names have a text in each
 * language.
 */
#include "game/ship/ShipContentCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/stations/Station.h"

namespace {

// Puts one problem on each line, so a failed expectation prints the whole list.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(ShipContentCheck, TheShippedPlayerShipIsSound) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    const std::vector<std::string> problems = ShipContentCheck::CheckShipTemplates(content);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The panels and alerts name the shipped ship's systems by language key: each key needs a text in
// every language, or the mission shows the missing-text marker.
TEST(ShipContentCheck, EveryShippedSystemNameHasATextInEveryLanguage) {
    // A file that cannot be opened leaves nothing to parse, and the parser then throws, so a wrong
    // path fails the test instead of passing it.
    auto read = [](const char* path) {
        std::ifstream in(std::string(VELTRANIX_CONTENT_DIR) + "/" + path);
        return nlohmann::json::parse(in);
    };
    std::set<std::string> keys;
    // A std::function rather than auto, because the lambda calls itself to go down through nested
    // objects and arrays.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (const char* field : {"m_systemNameLanguageKey", "m_systemName"})
                if (auto it = j.find(field); it != j.end() && it->is_string() && !it->get<std::string>().empty())
                    keys.insert(it->get<std::string>());
            for (const auto& [name, value] : j.items()) collect(value);
        } else if (j.is_array()) {
            for (const auto& value : j) collect(value);
        }
    };
    collect(read("templates/ship/PlayerShip01.json"));
    // With no keys the loops below would check nothing and still pass, for example after the
    // fields were renamed.
    ASSERT_FALSE(keys.empty());
    const nlohmann::json texts = read("languages/CommonText.json");
    ASSERT_GE(texts["fields"]["m_allLanguages"].size(), 2u);
    for (const auto& language : texts["fields"]["m_allLanguages"]) {
        // Built anew for each language, so a text present in one cannot hide its absence in
        // another.
        std::set<std::string> known;
        for (const auto& text : language["m_texts"]) known.insert(text["m_key"].get<std::string>());
        for (const std::string& key : keys)
            EXPECT_TRUE(known.count(key)) << key << " has no text in " << language["m_languageToken"];
    }
}

struct Breakage {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(ShipSystems&)> breakShip;
    // A part of the reported line, not the whole of it.
    const char* expected;
};

class ShipContentCheckBreakage : public ::testing::TestWithParam<Breakage> {};

TEST_P(ShipContentCheckBreakage, IsReported) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    ASSERT_NE(shipTemplate, nullptr);
    engine::GameObject* copy = content.Instantiate(*shipTemplate);
    copy->SetActive(true);
    auto* ship = copy->GetComponent<ShipSystems>();
    // The ship must be without problems before the edit; otherwise the expected line might have
    // been there already.
    ASSERT_TRUE(ShipContentCheck::Check(*ship).empty());

    GetParam().breakShip(*ship);
    const std::string problems = Joined(ShipContentCheck::Check(*ship));
    // Other lines may appear as well, since one edit can upset several checks.
    EXPECT_NE(problems.find(GetParam().expected), std::string::npos) << problems;
}

// Returns the first station of the type, or null. The cases use the result at once, so the type
// must exist in the shipped ship.
Station* StationOf(ShipSystems& ship, ShipStations::StationType type) {
    std::vector<Station*> stations;
    ship.GetGameObject().GetComponentsInChildren(stations, true);
    for (Station* s : stations)
        if (s->GetStationType() == type) return s;
    return nullptr;
}

// Several cases depend on the order of the template's lists. The pop_back cases need the left
// engine's last airlock entry to lead to the right engine and the last listed room to be
// engineering. Reordering the scene data can therefore fail a case although the check still works.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShipContentCheckBreakage,
    ::testing::Values(
        Breakage{"EngineTableMissesTheOtherEngine",
                 [](ShipSystems& s) { s.GetLeftEngineNavMesh()->m_airlockConnections.pop_back(); },
                 "names no airlock toward PlayerShip01/NavAreas/RightEngineOutside"},
        Breakage{"AirlockOfTheWrongArea",
                 [](ShipSystems& s) {
                     // Taken by reference so that the edit reaches the area's own table and not a
                     // copy.
                     auto& c = s.GetLeftEngineNavMesh()->m_airlockConnections;
                     // The entry still leads to the same target, but through an airlock that does
                     // not touch the left engine's area, so Route stops at its first step.
                     c[0].m_airlockToArea = s.GetAirlocks()[1];
                 },
                 "does not open onto it"},
        Breakage{"OneWayRoomConnection",
                 [](ShipSystems& s) { s.GetShipRoomLookup()->GetBridge()->m_connections.clear(); },
                 "Rooms/Bridge: does not list PlayerShip01/Rooms/AccessCorridors back"},
        Breakage{"ConnectionWithoutDoor",
                 [](ShipSystems& s) { s.GetShipRoomLookup()->GetBridge()->m_connections[0].m_doors.clear(); },
                 "has no door"},
        Breakage{"TwoPilotStations",
                 [](ShipSystems& s) {
                     // Leaves two Captain stations and no Comms station; the case looks for the
                     // line about the missing one.
                     StationOf(s, ShipStations::StationType::Comms)->m_stationType = ShipStations::StationType::Captain;
                 },
                 "Comms appears 0 times"},
        Breakage{"StationOutsideTheRooms",
                 [](ShipSystems& s) {
                     // Far outside the hull, so no room contains its standing point.
                     StationOf(s, ShipStations::StationType::Medical)->GetTransform().SetPosition({40, 0, 0});
                 },
                 "stands in no room"},
        Breakage{"NamedRoomNotListed", [](ShipSystems& s) { s.GetShipRoomLookup()->m_allRooms.pop_back(); },
                 "m_engineering is not one of m_allRooms"},
        Breakage{"BridgeDoorLockedShut",
                 [](ShipSystems& s) {
                     // Locking the door splits the walkable floor, so a path from the bridge side
                     // to engineering is no longer complete.
                     s.GetTransform()
                         .Find("Doors/Door_BridgeCorridor")
                         ->GetGameObject()
                         .GetComponent<ShipOpenableDoor>()
                         ->SetLocked(true);
                 },
                 "no complete path from PlayerShip01/Stations/Captain/InteractionPosition to "
                 "PlayerShip01/Stations/Engineering"},
        Breakage{"StationOffTheFloor",
                 [](ShipSystems& s) {
                     // Puts the standing point off the mesh, so no walk ends near enough to it.
                     StationOf(s, ShipStations::StationType::WeaponLeft)->GetTransform().SetPosition({-8.4f, 0, 3.6f});
                 },
                 "no complete path from PlayerShip01/Stations/WeaponLeft/InteractionPosition"},
        Breakage{"DoorThatNeverDrains", [](ShipSystems& s) { s.GetCargoBayDoor()->m_totalShipDrainTime = 0; },
                 "m_totalShipDrainTime must be above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
