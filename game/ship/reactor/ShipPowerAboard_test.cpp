// The shipped player ship run headless: its reactor deals its units, its shields answer to their
// power and generator, and its repair points answer to their systems.
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ReactorRepairableInteractiveItem.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Runs the whole player ship template in a headless runtime, so the tests cover the wiring in the
// content as well as the component code.
class ShipAboard : public ::testing::Test {
protected:
    // The order matters: the content is set before anything is instantiated, and the UpdateList
    // exists before the ship is activated, because components such as the reactor register with it
    // when enabled. The single step at the end lets Start run, so the units are already dealt when
    // a test begins.
    void SetUp() override {
        runtime.SetContent(&content);
        runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
        auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
        ASSERT_NE(shipTemplate, nullptr);
        engine::GameObject* copy = content.Instantiate(*shipTemplate);
        copy->SetActive(true);
        ship = copy->GetComponent<ShipSystems>();
        runtime.Step(dt);
    }
    // Gives null both for a path that does not exist and for an object without a T, so callers
    // assert on the result before using it.
    template <class T>
    T* Find(const char* path) const {
        engine::Transform* t = ship->GetTransform().Find(path);
        return t ? t->GetGameObject().GetComponent<T>() : nullptr;
    }

    static constexpr double dt = 1.0 / 30;
    // Declared before the runtime and so destroyed after it, since the runtime is handed a pointer
    // to it.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipSystems* ship = nullptr;
};

TEST_F(ShipAboard, TheReactorDealsItsUnitsInTurnAndRunsOnItsSections) {
    ShipReactor* reactor = ship->GetShipReactor();
    ASSERT_NE(reactor, nullptr);
    ASSERT_EQ(reactor->GetAllSystems().size(), 5u);
    std::vector<int> allocated;
    for (const auto& system : reactor->GetAllSystems()) allocated.push_back(system->GetCurrentAllocatedUnits());
    // Shields, weapons, engines, gravity and the hyperdrive take the eight units in turn.
    EXPECT_EQ(allocated, (std::vector<int>{2, 2, 2, 1, 1}));
    EXPECT_EQ(reactor->GetActiveUnitCount(), 8);

    ShipSystemHealthReactor* health = reactor->GetHealthStatus();
    health->OnDamage(DamageInformation{}, 100.0f);  // exactly one section of three
    // Damage alone switches no unit off; the reactor trims its units in Tick, so a step has to
    // pass before the count is read.
    runtime.Step(dt);
    // The bar shows one section fewer than the power rule counts: 1 here while two thirds of the
    // units run, 0 below while one third still does.
    EXPECT_EQ(health->GetFullHealthBarSections(), 1);
    EXPECT_EQ(reactor->GetActiveUnitCount(), 5) << "two sections in hand: 2/3 of 8 is 5.33";
    health->OnDamage(DamageInformation{}, 150.0f);
    runtime.Step(dt);
    EXPECT_EQ(health->GetFullHealthBarSections(), 0) << "one section per hit";
    EXPECT_EQ(reactor->GetActiveUnitCount(), 3) << "1/3 of 8 is 2.67";
}

TEST_F(ShipAboard, ShieldsFallWithTheirGeneratorAndComeBackOnceItIsRepaired) {
    ShipShieldDamageable* front = ship->GetShieldSection(0);
    ASSERT_NE(front, nullptr);
    EXPECT_FLOAT_EQ(front->GetNormalisedHealth(), 1.0f);
    auto* generator = Find<ShipSystemHealth>("Systems/ShieldGenerator");
    auto* repair = Find<RepairableInteractiveItem>("Systems/Repairs/ShieldGeneratorRepair");
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(repair, nullptr);
    ASSERT_NE(repair->GetOverlay(), nullptr) << "the overlay comes from its template";

    // An intact system offers no repair, so the later non-null result is due to the destroyed
    // generator.
    EXPECT_EQ(repair->GetInteraction(nullptr), nullptr);
    generator->ForceDestroy();
    runtime.Step(dt);
    // All four sections hang on the one generator, so each must be empty, not just the front one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ship->GetShieldSection(i)->GetHealth(), 0.0f);
    EXPECT_NE(repair->GetInteraction(nullptr), nullptr);
    EXPECT_TRUE(repair->GetOverlay()->IsOverlayEnabled());
    // Comparing the whole list also proves the line was spoken once.
    EXPECT_EQ(services.computerLines, (std::vector<std::string>{"ShieldSystem"}));

    generator->Repair();
    // About 315 frames, which leaves half a second after the pause for the front shield to regain
    // a quarter.
    runtime.StepFrames(static_cast<int>(10.5 / dt), dt);
    EXPECT_GE(front->GetNormalisedHealth(), 0.25f) << "back from nothing after the 10 s pause";
    EXPECT_FALSE(repair->GetOverlay()->IsOverlayEnabled());
}

TEST_F(ShipAboard, EveryRepairPointIsWiredToASystemOfTheShip) {
    std::vector<RepairableInteractiveItem*> repairs;
    ship->GetGameObject().GetComponentsInChildren(repairs, true);
    // Five systems' points and one per power conduit.
    EXPECT_EQ(repairs.size(), 9u);
    for (auto* r : repairs) {
        ASSERT_NE(r->m_healthSystem.Get(), nullptr) << r->GetGameObject().GetName();
        EXPECT_FALSE(r->GetAllInteractionStartPositions().empty());
    }
    // The reactor's point is a class of its own with its own reactor handle, so it is fetched by
    // path and checked separately.
    auto* reactorRepair = Find<ReactorRepairableInteractiveItem>("Systems/Repairs/ReactorRepair");
    ASSERT_NE(reactorRepair, nullptr);
    EXPECT_EQ(reactorRepair->m_shipReactor.Get(), ship->GetShipReactor());
}

}  // namespace
