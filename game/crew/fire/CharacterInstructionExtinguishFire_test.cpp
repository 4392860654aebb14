/*
 * Tests the fire-fighting order in two settings. A small built world places fires, crew and
 * squares by hand and checks target choice, interactions, purged rooms and the repair detour. The
 * shipped interior then runs the same order with real content, covering walking, recoil without
 * gravity, fire resistance and running away. Some cases call GetTarget directly to test the choice
 * alone, while others queue the order on the character's runner and step frames until it finishes.
 * Growth times matter throughout: a fire has to be given time before it is strong enough to burn.
 */
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/SphereCollider.h"
#include "game/crew/fire/CharacterInstructionDoRunAwayFromFire.h"
#include "game/crew/fire/CharacterInteractiveExtinguish.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/systems/ShipSystems.h"

using fire_test::FireTestWorld;

namespace {

// Fires as the ship's template makes them: slow to grow, with a volume the spray's overlap finds.
class ExtinguishScene : public ::testing::Test {
protected:
    ExtinguishScene() {
        w.runtime.CreateGameObject("System")->AddComponent<UpdateList>();
        OnBoardFirePiece* piece = w.fireTemplate->GetComponent<OnBoardFirePiece>();
        // At 0.2 a second a fire needs five seconds to reach full strength, so a test that wants
        // it burning has to wait a little longer.
        piece->m_fireIncreaseAmount = 0.2f;
        auto* volume = w.fireTemplate->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.4f);
        volume->SetIsTrigger(true);
        // Burning crew are found through the manager's crew list, so the world's characters have
        // to be in it.
        w.UseCharactersAsCrew();
        // Counts how often the closing line is requested, which shows whether an order finished
        // with nothing left to burn.
        w.manager->OnSpeechRequested.Subscribe([this](CharacterAvatar* who, const char* line) {
            if (std::string(line) == "FireAllExtinguished") ++allOut;
        });
    }
    void Frames(float seconds) {
        // Steps at 30 frames a second, so 5.5 seconds make 165 frames; a fraction of a frame is
        // dropped.
        for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) w.runtime.Step(1.0 / 30.0);
    }
    FireTestWorld w;
    int allOut = 0;
};

TEST_F(ExtinguishScene, OrderedCrewPutOutEveryFireCountingEachOnceAndLogNoError) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_TRUE(w.manager->SpawnFire(0, 2, -1));
    ASSERT_TRUE(w.manager->SpawnFire(1, 2, -1));
    Frames(5.5f);
    ASSERT_EQ(w.manager->GetNumFiresCurrently(), 2);
    ASSERT_TRUE(w.Fire(0, 2)->CanDealDamage());

    // Within reach of both squares from where it stands (walking joins later), facing neither:
    // it turns to each before it sprays.
    FireTestWorld::Character& firefighter = w.MakeCharacter("Firefighter", {0.5f, 0, 1.2f}, true);
    FireExtinguisher* e = w.MakeExtinguisher();
    w.Give(firefighter, e);
    FireTestWorld::Character& bystander = w.MakeCharacter("Bystander", {4, 0, 4}, true);
    firefighter.runner->QueueAction(
        std::make_shared<CharacterInstructionExtinguishFire>(firefighter.avatar, false, w.manager), true);
    // Queued with empty hands, so it must finish on its first run without saying that all is out.
    // Only then can the count of that line be 1.
    bystander.runner->QueueAction(
        std::make_shared<CharacterInstructionExtinguishFire>(bystander.avatar, false, w.manager), true);

    Frames(1.0f);
    EXPECT_TRUE(e->IsFiring());
    EXPECT_TRUE(bystander.runner->IsIdle());  // nothing in hand: nothing to do
    Frames(14.0f);

    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 0);
    EXPECT_TRUE(firefighter.runner->IsIdle());
    EXPECT_FALSE(e->IsFiring());
    EXPECT_EQ(allOut, 1);
    // Spray credits a fire when it goes out, so two squares count as two, on the crew record and
    // in the user statistics alike.
    EXPECT_EQ(firefighter.avatar->GetCrewMemberData()->GetStats().GetFiresExtinguished().Get(), 2);
    EXPECT_EQ(w.userStats["FiresExtinguished"], 2);
    EXPECT_EQ(w.userStats.count("FiresExtinguishedViaDecompression"), 0u);
    EXPECT_EQ(w.outbreaks, 1);  // the second square is next to the first: a spread
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(ExtinguishScene, AFireSquaresUseIsOfferedOnlyWithAnExtinguisherInHandAndOrdersTheSpray) {
    ASSERT_TRUE(w.manager->SpawnFire(0, 2, -1));
    FireInteractive* item = w.Fire(0, 2)->GetInteractiveItem();
    ASSERT_NE(item, nullptr);
    FireTestWorld::Character& c = w.MakeCharacter("Crew", {0, 0, 1.2f});
    // The same character is asked before and after it gets the extinguisher, so the item in hand
    // alone makes the difference.
    EXPECT_EQ(item->GetInteraction(c.avatar), nullptr);
    FireExtinguisher* e = w.MakeExtinguisher();
    w.Give(c, e);
    const InteractiveItem::InteractionOption* option = item->GetInteraction(c.avatar);
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->m_isInstant);
    InteractiveItem::ContractPtr contract = item->CreateContract(c.avatar, *option);
    EXPECT_TRUE(item->IsContractStillValid(*contract));
    // For a fire square, finishing the contract queues the order, with that square as its initial
    // target.
    item->FinishContract(*contract, nullptr);
    auto* queued = dynamic_cast<CharacterInstructionExtinguishFire*>(c.runner->GetCurrentInstruction());
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->GetCurrentTarget(), static_cast<IFire*>(w.Fire(0, 2)));
    FireExtinguisher::DropCarriedItem(*c.avatar);
    // A contract already made is tested again against what the character holds, so dropping the
    // extinguisher ends it.
    EXPECT_FALSE(item->IsContractStillValid(*contract));
}

TEST_F(ExtinguishScene, AReactiveOrderStopsOnceTheCharacterHasBeenOutOfTheFireForAFifthOfASecond) {
    ASSERT_TRUE(w.manager->SpawnFire(0, 2, -1));
    FireTestWorld::Character& c = w.MakeCharacter("Crew", {0, 0, 1.2f});
    w.Give(c, w.MakeExtinguisher());
    // Never queued: GetTarget is called directly, so only the choice of target is tested and no
    // time passes.
    CharacterInstructionExtinguishFire reactive(c.avatar, true, w.manager);
    // The two values lie either side of the 0.2 second limit.
    c.fire->m_timeSinceTouchedFire = 0.1f;
    reactive.GetTarget();
    EXPECT_NE(reactive.GetCurrentTarget(), nullptr);
    c.fire->m_timeSinceTouchedFire = 0.25f;
    reactive.GetTarget();
    EXPECT_EQ(reactive.GetCurrentTarget(), nullptr);
    // A burning crew member nearer than any square is the target.
    CharacterInstructionExtinguishFire ordered(c.avatar, false, w.manager);
    // The burning character is 0.3 away and the fire square 0.8, so distance alone decides for the
    // person.
    FireTestWorld::Character& burning = w.MakeCharacter("Burning", {0, 0, 1.5f});
    burning.fire->m_isOnFire = true;
    ordered.GetTarget();
    EXPECT_EQ(ordered.GetCurrentTarget(), static_cast<IFire*>(burning.fire));
}

}  // namespace

namespace {

TEST_F(ExtinguishScene, ABurningCrewMemberOffersToBePutOutToThoseWithAnExtinguisher) {
    FireTestWorld::Character& burning = w.MakeCharacter("Burning", {0, 0, 1.0f});
    auto* item = burning.avatar->GetGameObject().AddComponent<CharacterInteractiveExtinguish>();
    item->m_characterSelf = burning.avatar;
    FireTestWorld::Character& helper = w.MakeCharacter("Helper", {0, 0, 0});
    // The offer needs both a burning character and an extinguisher in the helper's hand; each
    // condition is added in turn.
    EXPECT_EQ(item->GetInteraction(helper.avatar), nullptr);  // not burning
    burning.fire->m_isOnFire = true;
    EXPECT_EQ(item->GetInteraction(helper.avatar), nullptr);  // nothing in hand
    w.Give(helper, w.MakeExtinguisher());
    const InteractiveItem::InteractionOption* option = item->GetInteraction(helper.avatar);
    ASSERT_NE(option, nullptr);
    InteractiveItem::ContractPtr contract = item->CreateContract(helper.avatar, *option);
    // This offer queues the order when the contract starts, whereas the fire square's does so when
    // it finishes.
    item->StartContract(*contract, nullptr);
    auto* queued = dynamic_cast<CharacterInstructionExtinguishFire*>(helper.runner->GetCurrentInstruction());
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->GetCurrentTarget(), static_cast<IFire*>(burning.fire));
}

}  // namespace

namespace {

TEST_F(ExtinguishScene, FiresInAPurgingRoomAreLeftToThePurge) {
    // Squares from x = 3 on belong to the vented room.
    ShipRoomArea* vented = w.runtime.CreateGameObject("Vented", nullptr, w.ship)->AddComponent<ShipRoomArea>();
    // Moving squares into the vented room by hand lets one grid hold both a purged and an unpurged
    // fire.
    for (ShipGridSquare& s : w.grid->m_grid)
        if (s.m_gridX >= 3) s.m_relatedRoom = vented;
    ASSERT_TRUE(w.manager->SpawnFire(3, 1, -1));
    ASSERT_TRUE(w.manager->SpawnFire(0, 4, -1));
    // The fire at (3, 1) is 0.8 away and the one at (0, 4) about 3.7, so the farther one can win
    // only if the nearer is skipped.
    FireTestWorld::Character& c = w.MakeCharacter("Crew", {2.2f, 0, 1.0f});
    w.Give(c, w.MakeExtinguisher());
    CharacterInstructionExtinguishFire order(c.avatar, false, w.manager);
    order.GetTarget();
    EXPECT_EQ(order.GetCurrentTarget(), static_cast<IFire*>(w.Fire(3, 1))) << "nearest while nothing purges";
    EXPECT_TRUE(order.IsTargetStillValid());

    // Nothing but the query changes between the two halves, so the fire still burns and only its
    // room makes it invalid.
    w.manager->SetRoomPurgingQuery([vented](const ShipRoomArea* room) { return room == vented; });
    EXPECT_FALSE(order.IsTargetStillValid());
    order.GetTarget();
    EXPECT_EQ(order.GetCurrentTarget(), static_cast<IFire*>(w.Fire(0, 4)));
    EXPECT_EQ(w.manager->GetFireNearest(c.avatar, false), w.Fire(3, 1)) << "only the fire-fighters skip them";
}

}  // namespace

namespace {

// The shipped interior (the engineer in the corridor) with the ship's own fire template and the
// extinguisher template: the ship's fire manager starts fires from its pool.
class FireFightingAboard : public ::testing::Test {
protected:
    FireFightingAboard() : content(VELTRANIX_CONTENT_DIR) {
        // The content has to be set before the scene is loaded from it.
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        runtime.StepFrames(2, kFrame);
        runtime.CreateGameObject("PoolManager", runtime.GetActiveScene())->AddComponent<PoolManager>();
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        engineer = engine::GameObject::Find("Engineer")->GetComponent<CharacterAvatar>();
        engineer->GetMovementController()->AttachToShip();
        manager = OnBoardFireManager::FromShip(ship);
        manager->m_userStatisticSink = [this](const std::string& token) { ++userStats[token]; };
        // The engineer is the whole crew here, so no one else can become a target or take credit.
        manager->SetCrewSource([this](std::vector<CharacterAvatar*>& out) { out.push_back(engineer); });

        engine::GameObject* item =
            content.Instantiate(*content.Load<engine::Template>("templates/gear/FireExtinguisher.json"));
        item->SetActive(true);
        extinguisher = item->GetComponent<FireExtinguisher>();
        // Each test therefore starts with the extinguisher in hand and the engineer fire
        // resistant; tests that need him to burn drop it first.
        extinguisher->m_carryable->PickUp(*engineer->GetItemCarrier());
    }
    CharacterFireController* EngineerFire() const {
        return engineer->GetGameObject().GetComponent<CharacterFireController>();
    }

    engine::Vector3 Local() const { return engineer->GetMovementController()->GetShipLocalPosition(); }
    // A square of the engineer's room that may burn, with no door, `min` to `max` away from it.
    ShipGridSquare* SquareAway(float min, float max) const {
        OnBoardCombatShipTacticalGrid* grid = manager->m_onBoardGrid.Get();
        ShipGridSquare* here = grid->GetGridSquare(Local());
        for (ShipGridSquare& s : grid->m_grid) {
            const float d = engine::Vector3::Distance(s.m_shipLocalCentrePosition, Local());
            if (s.m_accessible && s.IsFireAccessible() && !s.m_relatedDoor && here &&
                s.m_relatedRoom.Get() == here->m_relatedRoom.Get() && d >= min && d <= max)
                return &s;
        }
        return nullptr;
    }
    void Order() {
        engineer->GetInstructionRunner()->QueueAction(
            std::make_shared<CharacterInstructionExtinguishFire>(engineer, false, manager), true);
    }

    static constexpr double kFrame = 1.0 / 30;
    // Declared before the runtime, which is given a pointer to it, so that it is destroyed after
    // the runtime.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    CharacterAvatar* engineer = nullptr;
    OnBoardFireManager* manager = nullptr;
    FireExtinguisher* extinguisher = nullptr;
    std::map<std::string, int> userStats;
};

TEST_F(FireFightingAboard, TheEngineerWalksToAFireOutOfReachAndPutsItOutCountedOnce) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    // At least 3 away, so that the engineer has to walk before he can spray.
    ShipGridSquare* square = SquareAway(3.0f, 5.0f);
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(manager->SpawnFire(square->m_gridX, square->m_gridZ, -1));
    // 180 frames are six seconds.
    runtime.StepFrames(180, kFrame);  // grows to full strength
    OnBoardFirePiece* piece = manager->GetFireAt(square->m_gridX, square->m_gridZ);
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(piece->CanDealDamage());

    Order();
    float closest = engine::Vector3::Distance(Local(), square->m_shipLocalCentrePosition);
    // Gives up after 900 frames, or 30 seconds, so a stuck order fails the test instead of hanging
    // it.
    for (int frame = 0; frame < 30 * 30 && !engineer->GetInstructionRunner()->IsIdle(); ++frame) {
        runtime.Step(kFrame);
        closest = std::min(closest, engine::Vector3::Distance(Local(), square->m_shipLocalCentrePosition));
    }
    EXPECT_TRUE(engineer->GetInstructionRunner()->IsIdle());
    // The closest approach shows that he came within spraying reach; the 0.1 allows for measuring
    // between frames.
    EXPECT_LT(closest, CharacterInstructionExtinguishFire::c_reachFactor * extinguisher->GetRange() + 0.1f);
    runtime.StepFrames(90, kFrame);  // the put-out square is cleared
    EXPECT_EQ(manager->GetNumFiresCurrently(), 0);
    EXPECT_EQ(userStats["FiresExtinguished"], 1);
    // The scene may give the engineer no crew record, so this part is checked only when there is
    // one.
    if (CrewMemberData* record = engineer->GetCrewMemberData()) {
        EXPECT_EQ(record->GetStats().GetFiresExtinguished().Get(), 1);
    }
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(FireFightingAboard, SprayingWithoutGravityPushesTheFireFighterBackwards) {
    // Close enough to spray from the spot, so no walking comes before the push.
    ShipGridSquare* square = SquareAway(0.7f, 1.0f);
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(manager->SpawnFire(square->m_gridX, square->m_gridZ, -1));
    runtime.StepFrames(90, kFrame);
    ShipGravityGenerator* gravity = ship->GetGravityGenerator();
    gravity->SetDisabledSource([] { return true; });
    // A step of zero time makes the generator take up the disabled state at once.
    gravity->Step(0.0f);
    runtime.Step(kFrame);
    Order();
    bool sprayed = false;
    // Allows two seconds for the turn towards the fire, which has to come before the spray.
    for (int frame = 0; frame < 60 && !sprayed; ++frame) {
        runtime.Step(kFrame);
        sprayed = extinguisher->IsFiring();
    }
    ASSERT_TRUE(sprayed);
    // A few more frames let the push reach the movement controller before its velocity is read.
    runtime.StepFrames(3, kFrame);
    engine::Vector3 push = engineer->GetMovementController()->GetNonWalkVelocity();
    engine::Vector3 toFire = square->m_shipLocalCentrePosition - Local();
    // The height is removed from both vectors, so the sign of the dot product compares directions
    // along the deck only.
    push.y = toFire.y = 0.0f;
    EXPECT_GT(push.Magnitude(), 0.0f);
    EXPECT_LT(engine::Vector3::Dot(push, toFire), 0.0f) << "away from the fire";
}

}  // namespace

namespace {

// A conduit repair as the detour queues it: one tick of work.
class Repair : public CharacterInstructionBase {
public:
    using CharacterInstructionBase::CharacterInstructionBase;
    InstructionBaseRunResult Run() override {
        ++runs;
        return InstructionBaseRunResult::IsFinished;
    }
    int runs = 0;
};

TEST_F(ExtinguishScene, AFireFighterWhoseFiresAreFarOffRepairsABrokenConduitFirstThenResumes) {
    ASSERT_TRUE(w.manager->SpawnFire(0, 2, -1));
    FireTestWorld::Character& c = w.MakeCharacter("Crew", {0, 0, -10.0f});  // 12 from the fire
    w.Give(c, w.MakeExtinguisher());
    std::vector<float> offers;
    auto repair = std::make_shared<Repair>(c.avatar);
    // Stands in for the ship's repair logic: it records the distance offered and queues the repair
    // ahead of the order that asked.
    w.manager->SetRepairDetour([&](CharacterAvatar* who, float best, CharacterInstructionBase* before) {
        offers.push_back(best);
        who->GetInstructionRunner()->QueueSubAction(repair, before);
        return true;
    });
    auto order = std::make_shared<CharacterInstructionExtinguishFire>(c.avatar, false, w.manager);
    EXPECT_FALSE(order->GetTarget()) << "not before it has sprayed";
    EXPECT_TRUE(offers.empty());

    c.runner->QueueAction(order, true);
    // Set by hand in place of a real burst, since the detour is open only to an order that has
    // already sprayed.
    order->m_hasExtinguishedThisTime = true;
    c.runner->Tick();  // chooses its target, and the repair ahead of it
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NEAR(offers[0], 12.0f, 1e-3f);
    EXPECT_EQ(order->GetCurrentTarget(), static_cast<IFire*>(w.Fire(0, 2)));
    // The repair finishes within one tick, after which the runner returns to the waiting order.
    c.runner->Tick();
    EXPECT_EQ(repair->runs, 1);
    EXPECT_EQ(c.runner->GetCurrentInstruction(), order.get()) << "back to the fire";

    // Near fires, or a reactive order, never detour.
    offers.clear();
    // Now 1 from the fire, well under the detour distance of 8.
    c.avatar->GetTransform().SetPosition({0, 0, 1.0f});
    EXPECT_FALSE(order->GetTarget());
    CharacterInstructionExtinguishFire reactive(c.avatar, true, w.manager);
    reactive.m_hasExtinguishedThisTime = true;
    // Back at 12 away and marked as having sprayed, so being reactive is the only thing left to
    // stop the detour.
    c.avatar->GetTransform().SetPosition({0, 0, -10.0f});
    EXPECT_FALSE(reactive.GetTarget());
    EXPECT_TRUE(offers.empty());
}

}  // namespace

namespace {

TEST_F(FireFightingAboard, PickingUpTheExtinguisherGivesFireResistanceAndIgnitingAnotherCarrierDropsTheItem) {
    ASSERT_NE(EngineerFire(), nullptr);
    // The pick-up in the fixture already gave the resistance, so the test starts from there.
    EXPECT_TRUE(EngineerFire()->IsFireResistant());
    EXPECT_EQ(extinguisher->GetCarrier(), engineer);
    engineer->GetItemCarrier()->DropItem();
    EXPECT_FALSE(EngineerFire()->IsFireResistant());
    EXPECT_EQ(extinguisher->GetCarrier(), nullptr);

    // A medical kit does not protect: five seconds in the fire set the engineer alight, and the
    // kit falls from his hand.
    engine::GameObject* kit = content.Instantiate(*content.Load<engine::Template>("templates/gear/MedicalKit.json"));
    kit->SetActive(true);
    kit->GetComponent<CarryableItem>()->PickUp(*engineer->GetItemCarrier());
    ASSERT_NE(engineer->GetInMissionController()->GetCarriedItem(), nullptr);
    // Six seconds leave room past the five-second threshold, because thirtieths of a second do not
    // add up exactly.
    for (int frame = 0; frame < 6 * 30 && !EngineerFire()->IsOnFire(); ++frame) {
        // Contact is reported before each step so that the tick within it counts as time in the
        // fire.
        EngineerFire()->TakeFireDamage(1.0f);
        runtime.Step(kFrame);
    }
    EXPECT_TRUE(EngineerFire()->IsOnFire());
    EXPECT_EQ(engineer->GetInMissionController()->GetCarriedItem(), nullptr);
    EXPECT_EQ(kit->GetComponent<CarryableItem>()->GetState(), CarryableItem::CarryableState::LooseItem);
}

}  // namespace

namespace {

TEST_F(FireFightingAboard, ABurningEngineerWithoutAnExtinguisherRunsFromTheFireUntilHeIsOut) {
    // The safe square is drawn at random: a known draw, whatever ran before in this process.
    engine::SharedRandom::InitState(7);
    engineer->GetItemCarrier()->DropItem();
    ShipGridSquare* square = SquareAway(0.7f, 1.0f);
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(manager->SpawnFire(square->m_gridX, square->m_gridZ, -1));
    // Set directly, with full intensity, so the run starts at once without five seconds of
    // contact.
    EngineerFire()->m_isOnFire = true;
    EngineerFire()->m_fireIntensity = 1.0f;
    const engine::Vector3 start = Local();
    auto run = std::make_shared<CharacterInstructionDoRunAwayFromFire>(engineer, manager);
    engineer->GetInstructionRunner()->QueueAction(run, true);
    runtime.StepFrames(3 * 30, kFrame);
    ShipGridSquare* target = run->GetTargetSquare();
    ASSERT_NE(target, nullptr);
    // Moving more than 1 from the start shows that he really runs and does not just hold a target.
    EXPECT_GT(engine::Vector3::Distance(Local(), start), 1.0f) << "on the run";
    EngineerFire()->DoExtinguishImmediate();
    // The order notices that the fire is out on its next run, and the runner then becomes idle.
    runtime.StepFrames(2, kFrame);
    EXPECT_TRUE(engineer->GetInstructionRunner()->IsIdle());
}

}  // namespace
