/*
 * Exercises putting out fires, both burning squares and burning crew. The first test queues the
 * instruction and steps the runtime until the fires are gone. The others step no frames: they ask
 * for a target or go through an interaction contract, then look at the target the instruction
 * holds. Having an extinguisher in hand is what decides whether a character is offered the use at
 * all.
 */
#include "game/crew/CharacterInstructionExtinguishFire.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/crew/CharacterInteractiveExtinguish.h"
#include "game/crew/FireTestWorld.h"
#include "game/frame/core/UpdateList.h"

using fire_test::FireTestWorld;

namespace {

// Fires as the ship's template makes them: slow to grow, with a volume the spray's overlap finds.
class ExtinguishScene : public ::testing::Test {
protected:
    ExtinguishScene() {
        w.runtime.CreateGameObject("System")->AddComponent<UpdateList>();
        OnBoardFirePiece* piece = w.fireTemplate->GetComponent<OnBoardFirePiece>();
        piece->m_fireIncreaseAmount = 0.2f;
        auto* volume = w.fireTemplate->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.4f);
        volume->SetIsTrigger(true);
        w.UseCharactersAsCrew();
        // Speech is requested for other events too, so only the line for the last fire going out
        // is counted.
        w.manager->OnSpeechRequested.Subscribe([this](CharacterAvatar* who, const char* line) {
            if (std::string(line) == "FireAllExtinguished") ++allOut;
        });
    }
    void Frames(float seconds) {
        // Whole steps of a thirtieth of a second, with any fraction cut off: 5.5 seconds make 165
        // steps.
        for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) w.runtime.Step(1.0 / 30.0);
    }
    FireTestWorld w;
    int allOut = 0;
};

TEST_F(ExtinguishScene, OrderedCrewPutOutEveryFireCountingEachOnceAndLogNoError) {
    // Compared before and after, because the count may already be above zero when the test starts.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_TRUE(w.manager->SpawnFire(0, 2, -1));
    ASSERT_TRUE(w.manager->SpawnFire(1, 2, -1));
    // The fires grow slowly in this scene, so they get time first. The asserts below make sure
    // that both squares burn, and that the first can do damage, before any crew arrive.
    Frames(5.5f);
    ASSERT_EQ(w.manager->GetNumFiresCurrently(), 2);
    ASSERT_TRUE(w.Fire(0, 2)->CanDealDamage());

    // Within reach of both squares from where it stands (walking joins later), facing neither:
    // it turns to each before it sprays.
    FireTestWorld::Character& firefighter = w.MakeCharacter("Firefighter", {0.5f, 0, 1.2f}, true);
    FireExtinguisher* e = w.MakeExtinguisher();
    w.Give(firefighter, e);
    FireTestWorld::Character& bystander = w.MakeCharacter("Bystander", {4, 0, 4}, true);
    firefighter.runner->QueueAction(std::make_shared<CharacterInstructionExtinguishFire>(firefighter.avatar, false),
                                    true);
    // Gets the same order as the firefighter but was never given an extinguisher, so its
    // instruction has to end by itself.
    bystander.runner->QueueAction(std::make_shared<CharacterInstructionExtinguishFire>(bystander.avatar, false), true);

    Frames(1.0f);
    EXPECT_TRUE(e->IsFiring());
    EXPECT_TRUE(bystander.runner->IsIdle());  // nothing in hand: nothing to do
    // With the second above, the firefighter has 15 seconds to turn to both squares and spray them
    // out.
    Frames(14.0f);

    EXPECT_EQ(w.manager->GetNumFiresCurrently(), 0);
    EXPECT_TRUE(firefighter.runner->IsIdle());
    EXPECT_FALSE(e->IsFiring());
    // Once for the two fires together, not once for each.
    EXPECT_EQ(allOut, 1);
    EXPECT_EQ(firefighter.avatar->GetCrewMemberData()->GetStats().GetFiresExtinguished().Get(), 2);
    EXPECT_EQ(w.userStats["FiresExtinguished"], 2);
    // Asks with count, since reading through the brackets would insert the key with a zero.
    EXPECT_EQ(w.userStats.count("FiresExtinguishedViaDecompression"), 0u);
    EXPECT_EQ(w.outbreaks, 1);  // the second square is next to the first: a spread
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(ExtinguishScene, AFireSquaresUseIsOfferedOnlyWithAnExtinguisherInHandAndOrdersTheSpray) {
    ASSERT_TRUE(w.manager->SpawnFire(0, 2, -1));
    FireInteractive* item = w.Fire(0, 2)->GetInteractiveItem();
    ASSERT_NE(item, nullptr);
    FireTestWorld::Character& c = w.MakeCharacter("Crew", {0, 0, 1.2f});
    EXPECT_EQ(item->GetInteraction(c.avatar), nullptr);
    FireExtinguisher* e = w.MakeExtinguisher();
    w.Give(c, e);
    const InteractiveItem::InteractionOption* option = item->GetInteraction(c.avatar);
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->m_isInstant);
    InteractiveItem::ContractPtr contract = item->CreateContract(c.avatar, *option);
    // The contract depends on what the character holds, not only on the moment it was made: it is
    // valid here and no longer valid after the drop at the end.
    EXPECT_TRUE(item->IsContractStillValid(*contract));
    item->FinishContract(*contract, nullptr);
    // Finishing the contract is what queues the instruction. No frame is stepped, so the target
    // checked below was set with the order and not found by a search.
    auto* queued = dynamic_cast<CharacterInstructionExtinguishFire*>(c.runner->GetCurrentInstruction());
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->GetCurrentTarget(), static_cast<IFire*>(w.Fire(0, 2)));
    FireExtinguisher::DropCarriedItem(*c.avatar);
    EXPECT_FALSE(item->IsContractStillValid(*contract));
}

TEST_F(ExtinguishScene, AReactiveOrderStopsOnceTheCharacterHasBeenOutOfTheFireForAFifthOfASecond) {
    ASSERT_TRUE(w.manager->SpawnFire(0, 2, -1));
    FireTestWorld::Character& c = w.MakeCharacter("Crew", {0, 0, 1.2f});
    w.Give(c, w.MakeExtinguisher());
    // Built directly and never queued, so the target changes only when GetTarget is called here.
    // The second argument makes this one reactive and the later one not.
    CharacterInstructionExtinguishFire reactive(c.avatar, true, w.manager);
    c.fire->m_timeSinceTouchedFire = 0.1f;
    reactive.GetTarget();
    EXPECT_NE(reactive.GetCurrentTarget(), nullptr);
    // Over the limit of 0.2 seconds, where 0.1 was under it. The target found a moment ago must be
    // cleared, not just left unrenewed.
    c.fire->m_timeSinceTouchedFire = 0.25f;
    reactive.GetTarget();
    EXPECT_EQ(reactive.GetCurrentTarget(), nullptr);
    // A burning crew member nearer than any square is the target.
    CharacterInstructionExtinguishFire ordered(c.avatar, false, w.manager);
    // Stands 0.3 from the character, at 1.5 against 1.2 along the same axis.
    FireTestWorld::Character& burning = w.MakeCharacter("Burning", {0, 0, 1.5f});
    burning.fire->m_isOnFire = true;
    ordered.GetTarget();
    EXPECT_EQ(ordered.GetCurrentTarget(), static_cast<IFire*>(burning.fire));
}

}  // namespace

namespace {

// The conditions are added one at a time: first no fire, then a fire but empty hands, then both.
// Only the last gives an option, so each refusal has a single cause.
TEST_F(ExtinguishScene, ABurningCrewMemberOffersToBePutOutToThoseWithAnExtinguisher) {
    FireTestWorld::Character& burning = w.MakeCharacter("Burning", {0, 0, 1.0f});
    auto* item = burning.avatar->GetGameObject().AddComponent<CharacterInteractiveExtinguish>();
    item->m_characterSelf = burning.avatar;
    FireTestWorld::Character& helper = w.MakeCharacter("Helper", {0, 0, 0});
    EXPECT_EQ(item->GetInteraction(helper.avatar), nullptr);  // not burning
    burning.fire->m_isOnFire = true;
    EXPECT_EQ(item->GetInteraction(helper.avatar), nullptr);  // nothing in hand
    w.Give(helper, w.MakeExtinguisher());
    const InteractiveItem::InteractionOption* option = item->GetInteraction(helper.avatar);
    ASSERT_NE(option, nullptr);
    InteractiveItem::ContractPtr contract = item->CreateContract(helper.avatar, *option);
    // A burning character queues the instruction when the contract starts, whereas the test for a
    // fire square above gets it from finishing the contract.
    item->StartContract(*contract, nullptr);
    auto* queued = dynamic_cast<CharacterInstructionExtinguishFire*>(helper.runner->GetCurrentInstruction());
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->GetCurrentTarget(), static_cast<IFire*>(burning.fire));
}

}  // namespace
