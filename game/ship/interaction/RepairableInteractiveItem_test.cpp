/*
 * Drives the repair items by hand through create, start, pump and finish or cancel, with a fixed
 * frame time of 0.1 s. The fixture pairs one health system with one item and an overlay, while a
 * fake crew member supplies the speed and records what the item asked of it. The last test builds
 * its own runtime for the reactor item, whose work there is a knock-out. Expected times follow
 * from counting frames.
 */
#include "game/ship/interaction/RepairableInteractiveItem.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/interaction/InteractiveItemUser.h"
#include "game/ship/reactor/ReactorRepairableInteractiveItem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

namespace {

// Boost and slowdown are inputs a test sets before the repair; the other fields record the calls
// the item makes on its character.
class Repairer : public InteractiveItemUser, public InteractiveItemRepairer {
public:
    PositionConverter* GetPositionConverter() const override { return nullptr; }
    Station* GetCurrentStation() const override { return nullptr; }
    void ClearActionProgress() override { ++progressCleared; }
    float GetRepairSpeedBoostTotal() const override { return boost; }
    bool UsesRepairHolster() const override { return false; }
    void SetRepairAnimationSpeed(float multiplier) override { animationSpeed = multiplier; }
    void PumpRepairAnimation(bool floorRepair, bool) override { floor = floorRepair; }
    void SetMovementAnchoringFactor(float factor) override { anchoring = factor; }
    float GetSlowdownSpeedMultiplier() const override { return slowdown; }
    void HoldProjectileWeaponForRepair(bool repairing) override { weaponInLeftHand = repairing; }

    float boost = 1.0f;
    float slowdown = 1.0f;
    float animationSpeed = 0.0f;
    float anchoring = 0.0f;
    bool floor = false;
    bool weaponInLeftHand = false;
    int progressCleared = 0;
};

class RepairFixture : public ::testing::Test {
protected:
    void SetUp() override {
        health = runtime.CreateGameObject("Engine")->AddComponent<ShipSystemHealth>();
        // Reliability is on and health is full, so the item starts with nothing to repair and each
        // test breaks the system itself.
        health->m_doReliability = true;
        health->m_reliabilityFactor = 0.5f;
        health->m_currentHealth = health->m_maxHealth;
        engine::GameObject* itemObject = runtime.CreateGameObject("EngineRepair");
        item = itemObject->AddComponent<RepairableInteractiveItem>();
        item->m_healthSystem = health;
        item->m_repairTimeSecondsStandard = 5.0f;
        overlay = runtime.CreateGameObject("Overlay")->AddComponent<ShipSystemOverlayWithProgress>();
        // The item has no template to make an overlay from, so this one is handed in directly for
        // the tests to read.
        item->m_repairOverlay = overlay;
        first = runtime.CreateGameObject("CrewA")->AddComponent<Repairer>();
        second = runtime.CreateGameObject("CrewB")->AddComponent<Repairer>();
        // PumpContract reads its step from engine time, so this must match the dt that RunRepair
        // counts with.
        runtime.GetTime().deltaTime = dt;
    }
    // Runs the contract like the interact instruction does; answers the seconds it took.
    float RunRepair(Repairer* who, float limit, bool tickSystem = true) {
        const auto* option = item->GetInteraction(who);
        // -1 stands for every failed run: no offer, a contract gone invalid, or the limit reached.
        if (!option) return -1.0f;
        auto contract = item->CreateContract(who, *option);
        item->StartContract(*contract, nullptr);
        float t = 0.0f;
        while (t < limit) {
            t += dt;
            if (!item->IsContractStillValid(*contract)) return -1.0f;
            if (item->PumpContract(*contract, nullptr)) {
                item->FinishContract(*contract, nullptr);
                return t;
            }
            // Ticks after the pump, so that the system sees the mark set by SetRepairedThisFrame
            // and its breakdown countdown holds.
            if (tickSystem) health->Tick();
        }
        return -1.0f;
    }

    static constexpr float dt = 0.1f;
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipSystemHealth* health = nullptr;
    RepairableInteractiveItem* item = nullptr;
    ShipSystemOverlayWithProgress* overlay = nullptr;
    Repairer* first = nullptr;
    Repairer* second = nullptr;
};

TEST_F(RepairFixture, RepairIsOfferedOnlyWhileTheSystemIsDestroyedOrUnreliableAndNotBlocked) {
    EXPECT_EQ(item->GetInteraction(first), nullptr);
    item->Tick();
    EXPECT_FALSE(overlay->IsOverlayEnabled());
    health->SetUnreliable(true);
    EXPECT_NE(item->GetInteraction(first), nullptr);
    item->Tick();
    EXPECT_TRUE(overlay->IsOverlayEnabled());
    // The system is still unreliable here, so the missing offer comes from the block alone.
    item->SetBlockInteractive(true);
    EXPECT_EQ(item->GetInteraction(first), nullptr);
}

TEST_F(RepairFixture, ARepairAtDoubleSpeedHoldsTheBreakdownAndFinishesInHalfTheTime) {
    health->SetUnreliable(true);
    first->boost = 2.0f;
    const float countdown = health->m_unreliableToBrokenCountdown;
    const float took = RunRepair(first, 10.0f);
    // Each frame adds 0.1 x 2 = 0.2 s: 25 frames only reach 5 s, which is not yet past it, so
    // frame 26 finishes at 2.6 s.
    EXPECT_NEAR(took, 2.6f, 1e-3f) << "done once the repair time passes 5 s at speed 2";
    EXPECT_FLOAT_EQ(first->animationSpeed, 3.0f);
    EXPECT_FLOAT_EQ(first->anchoring, 0.8f);
    EXPECT_FALSE(first->weaponInLeftHand) << "back in its hand once finished";
    EXPECT_FLOAT_EQ(health->m_unreliableToBrokenCountdown, countdown) << "no breakdown time passed while pumped";
    EXPECT_FALSE(health->IsUnreliable());
    EXPECT_FALSE(overlay->IsOverlayEnabled());
    EXPECT_TRUE(overlay->IsNormal());
}

TEST_F(RepairFixture, ARepairOfADestroyedSystemRestoresIt) {
    int repairs = 0;
    health->OnRepair.Subscribe([&] { ++repairs; });
    health->ForceDestroy();
    first->slowdown = 0.5f;
    // Each frame adds 0.05 s, so 5 s is reached near frame 100 and rounding in the sum decides
    // whether that frame or the next finishes; the tolerance takes both 10.0 and 10.1.
    EXPECT_NEAR(RunRepair(first, 20.0f), 10.05f, 0.1f) << "half speed: twice the 5 s";
    EXPECT_EQ(repairs, 1);
    EXPECT_FLOAT_EQ(health->m_currentHealth, health->m_maxHealth);
}

TEST_F(RepairFixture, AContractIsNoLongerValidOnceAnotherRepairFinishedFirst) {
    health->ForceDestroy();
    // The slow contract is still open when RunRepair makes another on the same item.
    item->m_multiContractAllowed = true;
    auto slow = item->CreateContract(second, *item->GetInteraction(second));
    item->StartContract(*slow, nullptr);
    EXPECT_GT(RunRepair(first, 10.0f), 0.0f);
    // The slow contract was never pumped; it ends because validity asks the shared health system,
    // which is whole again.
    EXPECT_FALSE(item->IsContractStillValid(*slow));
}

TEST_F(RepairFixture, ACancelledRepairStartsAgainFromNothing) {
    health->ForceDestroy();
    auto contract = item->CreateContract(first, *item->GetInteraction(first));
    item->StartContract(*contract, nullptr);
    // 20 frames of 0.1 s at speed 1 make 2 s of the 5 s, a progress of 0.4.
    for (int i = 0; i < 20; ++i) item->PumpContract(*contract, nullptr);
    EXPECT_NEAR(item->GetContractProgress(), 0.4f, 1e-4f);
    EXPECT_FALSE(overlay->IsNormal());
    item->CancelContract(*contract);
    EXPECT_EQ(item->GetContractProgress(), 0.0f);
    EXPECT_TRUE(overlay->IsNormal());
    EXPECT_EQ(first->progressCleared, 1);
}

TEST(ReactorRepair, AContractOnAFullReactorStaysValidWhileKnockedOutAndEndsWithTheKnockOut) {
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    runtime.GetTime().deltaTime = 0.1;
    auto* health = runtime.CreateGameObject("ReactorHealth")->AddComponent<ShipSystemHealthReactor>();
    health->SetUpSections(300.0f);
    auto* reactor = runtime.CreateGameObject("Reactor")->AddComponent<ShipReactor>();
    reactor->m_shipReactorHealth = health;
    auto* item = runtime.CreateGameObject("ReactorRepair")->AddComponent<ReactorRepairableInteractiveItem>();
    item->m_healthSystem = health;
    item->m_shipReactor = reactor;
    auto* crew = runtime.CreateGameObject("Crew")->AddComponent<Repairer>();

    EXPECT_EQ(item->GetInteraction(crew), nullptr) << "nothing to repair";
    reactor->SetShouldKnockOutFromEMP(2.0f);
    // An assert, as the next line dereferences the option.
    ASSERT_NE(item->GetInteraction(crew), nullptr);
    auto contract = item->CreateContract(crew, *item->GetInteraction(crew));
    item->StartContract(*contract, nullptr);
    int frames = 0;
    // The cap of 100 keeps a knock-out that does not end from hanging the test.
    while (!item->PumpContract(*contract, nullptr) && frames < 100) {
        EXPECT_TRUE(item->IsContractStillValid(*contract));
        ++frames;
    }
    // Only pumps answering false are counted, so 19 means that the 20th pump, at 20 x 0.1 = 2 s,
    // ended it.
    EXPECT_EQ(frames, 19) << "2 s of knock-out repaired away at speed 1";
    EXPECT_FALSE(reactor->IsKnockedOutFromEMP());
    EXPECT_EQ(reactor->m_shouldKnockOutAllCounter, 0);
    EXPECT_TRUE(crew->floor) << "reactor repairs are done on the floor";
}

}  // namespace
