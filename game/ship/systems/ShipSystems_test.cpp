/*
 * Checks the registry's own behaviour: rack naming, equipment numbers, the carryable list, the
 * choice of walkable area and lookups past the ends of lists. Each test builds its own runtime, so
 * ships do not carry over from one test to the next. The rack tests wire the ship while it is
 * inactive and then activate it, because the naming happens on first activation. The walkable area
 * test also replaces two shared queries, which it has to put back.
 */
#include "game/ship/systems/ShipSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/navigation/NamedPointable.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/navigation/WalkCollider.h"

namespace {

// Takes the place of a rack's naming target. It keeps a list instead of the last name, so that
// naming a rack twice shows up as a second entry.
class RecordingPointable : public engine::Component, public NamedPointable {
public:
    void SetName(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

// Builds a ship whose racks are wired before it first becomes active, as scene data would be.
ShipSystems* MakeShipWithRacks(engine::Runtime& runtime, int rackCount, std::vector<RecordingPointable*>& pointables) {
    engine::GameObject* root = runtime.CreateGameObject("Ship");
    // Awake reads the rack list at the first activation, so the root stays inactive until the
    // racks are in; on an active root the list would still be empty when Awake ran.
    root->SetActive(false);
    auto* ship = root->AddComponent<ShipSystems>();
    for (int i = 0; i < rackCount; ++i) {
        engine::GameObject* rackObject = runtime.CreateGameObject("Rack" + std::to_string(i));
        auto* rack = rackObject->AddComponent<EquipmentRack>();
        auto* pointable = rackObject->AddComponent<RecordingPointable>();
        // The rack passes its name on through this reference, so it too must be set before the
        // root is activated.
        rack->m_namedPointable = pointable;
        ship->m_allRacks.emplace_back(rack);
        pointables.push_back(pointable);
    }
    root->SetActive(true);
    return ship;
}

TEST(ShipSystems, RacksAreNamedByTheirPlaceInTheListWhenTheShipFirstBecomesActive) {
    engine::Runtime runtime;
    std::vector<RecordingPointable*> pointables;
    ShipSystems* ship = MakeShipWithRacks(runtime, 3, pointables);
    EXPECT_EQ(pointables[0]->names, std::vector<std::string>{"RACK0"});
    EXPECT_EQ(pointables[1]->names, std::vector<std::string>{"RACK1"});
    EXPECT_EQ(pointables[2]->names, std::vector<std::string>{"RACK2"});

    // Awake does not run again on a second activation, so the name list must still hold one entry.
    ship->GetGameObject().SetActive(false);
    ship->GetGameObject().SetActive(true);
    EXPECT_EQ(pointables[2]->names.size(), 1u) << "only the first activation names racks";
}

// Covers two empty cases: a ship with no racks at all, and a rack whose m_namedPointable was never
// set.
TEST(ShipSystems, AShipWithoutRacksOrWithARackWithoutTargetNamesNothing) {
    engine::Runtime runtime;
    std::vector<RecordingPointable*> pointables;
    EXPECT_NO_THROW(MakeShipWithRacks(runtime, 0, pointables));

    engine::GameObject* root = runtime.CreateGameObject("Ship2");
    root->SetActive(false);
    auto* ship = root->AddComponent<ShipSystems>();
    ship->m_allRacks.emplace_back(runtime.CreateGameObject("Bare")->AddComponent<EquipmentRack>());
    EXPECT_NO_THROW(root->SetActive(true));
}

// Mixes counter calls with registering and deregistering to show that the two are independent: the
// counter goes 0, 1, 2 whatever the list does.
TEST(ShipSystems, EquipmentNumbersCountUpAndAreNeverGivenBack) {
    engine::Runtime runtime;
    auto* ship = runtime.CreateGameObject("Ship")->AddComponent<ShipSystems>();
    auto* first = runtime.CreateGameObject("Rifle")->AddComponent<CarryableItem>();
    auto* second = runtime.CreateGameObject("Kit")->AddComponent<CarryableItem>();

    EXPECT_EQ(ship->GetAndIncreaseEquipmentIndex(), 0);
    ship->RegisterCarryable(first);
    EXPECT_EQ(ship->GetAndIncreaseEquipmentIndex(), 1);
    ship->RegisterCarryable(second);
    // The second registration of the same item makes the list first, second, first. Taking out the
    // first match leaves second, first.
    ship->RegisterCarryable(first);
    ship->DeregisterCarryable(first);
    EXPECT_EQ(ship->GetAndIncreaseEquipmentIndex(), 2);

    ASSERT_EQ(ship->GetAllCarriables().size(), 2u);
    EXPECT_EQ(ship->GetAllCarriables()[0].Get(), second) << "deregistering takes the first occurrence only";
    EXPECT_EQ(ship->GetAllCarriables()[1].Get(), first);
}

// The query lambdas below capture nothing, so the values they answer with live at namespace scope.
bool s_awayTeamOut = false;
WalkCollider* s_levelFloor = nullptr;

TEST(ShipSystems, TheDefaultAreaIsTheAwayTeamLevelsWhileATeamIsOut) {
    engine::Runtime runtime;
    // Each setter returns the query it replaces; the end of the test puts both back so that later
    // tests do not get answers from these lambdas.
    auto previousMode = AwayTeamModeState::SetQuery([] { return s_awayTeamOut; });
    auto previousFloor = AwayTeamLevelLink::SetWalkColliderQuery([] { return s_levelFloor; });

    auto* ship = runtime.CreateGameObject("Ship")->AddComponent<ShipSystems>();
    auto* interior = runtime.CreateGameObject("Interior")->AddComponent<NavMeshArea>();
    ship->m_defaultNavMeshArea = interior;
    engine::GameObject* level = runtime.CreateGameObject("Level");
    auto* levelArea = level->AddComponent<NavMeshArea>();
    s_levelFloor = level->AddComponent<WalkCollider>();
    s_levelFloor->m_navMeshArea = levelArea;

    s_awayTeamOut = false;
    EXPECT_EQ(ship->GetDefaultNavMeshArea(), interior);
    // Only the flag changes between the two checks, which shows that the ship looks the area up on
    // each call.
    s_awayTeamOut = true;
    EXPECT_EQ(ship->GetDefaultNavMeshArea(), levelArea);

    AwayTeamModeState::SetQuery(previousMode);
    AwayTeamLevelLink::SetWalkColliderQuery(previousFloor);
    // The floor belongs to this test's runtime and goes away with it, so the pointer must not stay
    // set.
    s_levelFloor = nullptr;
}

// One wired shield puts the boundary at 1, while the hull and engine lists stay empty, so even
// index 0 finds nothing there.
TEST(ShipSystems, SectionsAndEnginesOutsideTheListsAnswerNone) {
    engine::Runtime runtime;
    auto* ship = runtime.CreateGameObject("Ship")->AddComponent<ShipSystems>();
    auto* shield = runtime.CreateGameObject("Shield")->AddComponent<ShipShieldDamageable>();
    ship->m_allShields.emplace_back(shield);
    EXPECT_EQ(ship->GetShieldSection(0), shield);
    EXPECT_EQ(ship->GetShieldSection(1), nullptr);
    EXPECT_EQ(ship->GetShieldSection(-1), nullptr);
    EXPECT_EQ(ship->GetHullSection(0), nullptr);
    EXPECT_EQ(ship->GetLeftEngine(), nullptr);
    EXPECT_EQ(ship->GetRightEngine(), nullptr);
}

}  // namespace
