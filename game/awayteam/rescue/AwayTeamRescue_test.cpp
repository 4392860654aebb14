// Trapped passengers and their release: who speaks for a group, a release that frees only those
// still trapped, and a freed passenger's wait before it moves and while no pod is free.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game/awayteam/rescue/AwayTeamMechanismRescueNPC.h"
#include "game/awayteam/rescue/AwayTeamRescuablePassengerDefaultBehaviour.h"
#include "game/awayteam/rescue/CharacterInstructionAwayTeamRescuablePassengerEscape.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/interface/screens/TopBarRequest.h"

using onboard_test::Fighter;
using Rarity = CrewMemberData::Rarity;
using State = AwayTeamRescuablePassengerDefaultBehaviour::RescuedState;

namespace {

// (rarities in registration order, the speaker's index)
class RescueSpeaker : public ::testing::TestWithParam<std::tuple<std::vector<Rarity>, int>> {};

// Expected indices follow registration order. Rare does not outrank Normal, so {Normal, Rare}
// gives 0, the first. Of two Legendaries the later is expected: {UltraRare, Legendary, Legendary}
// gives 2. An empty group has no speaker and gives -1.
TEST_P(RescueSpeaker, TheRarestSpeaksLegendaryBeforeUltraRareElseTheFirst) {
    const auto& [rarities, speaker] = GetParam();
    EXPECT_EQ(AwayTeamMechanismRescueNPC::ChooseSpeakerIndex(rarities), speaker);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RescueSpeaker,
    ::testing::Values(std::make_tuple(std::vector<Rarity>{Rarity::Normal, Rarity::Legendary}, 1),
                      std::make_tuple(std::vector<Rarity>{Rarity::Normal, Rarity::UltraRare, Rarity::Normal}, 1),
                      std::make_tuple(std::vector<Rarity>{Rarity::Legendary, Rarity::UltraRare}, 0),
                      std::make_tuple(std::vector<Rarity>{Rarity::UltraRare, Rarity::Legendary, Rarity::Legendary}, 2),
                      std::make_tuple(std::vector<Rarity>{Rarity::Normal, Rarity::Rare}, 0),
                      std::make_tuple(std::vector<Rarity>{}, -1)));

// Builds passengers in a combat test world and ties them to a release mechanism, with no level or
// objective set up here.
class AwayRescue : public ::testing::Test {
protected:
    AwayTeamRescuablePassengerDefaultBehaviour* Passenger(const char* name) {
        Fighter& f = w.Make(name, {0, 0, 0}, OnBoardTarget::TargetTeam::PlayerTeam);
        auto* b = f.object->AddComponent<AwayTeamRescuablePassengerDefaultBehaviour>();
        b->m_avatar = f.avatar;
        b->Setup(false, 3.0f, 0);
        // The member is read at the time of the call, so a test that points release at another
        // mechanism sends its later passengers there.
        release->RegisterBehaviour(b);
        return b;
    }
    // Null when the current instruction is of another kind, so a non-null result also shows that
    // the escape is the one in hand.
    static CharacterInstructionAwayTeamRescuablePassengerEscape* Escape(AwayTeamRescuablePassengerDefaultBehaviour* b) {
        return dynamic_cast<CharacterInstructionAwayTeamRescuablePassengerEscape*>(
            b->GetAvatar()->GetInstructionRunner()->GetCurrentInstruction());
    }
    // Must stay declared before release, whose initialiser uses the world's runtime and scene;
    // members are initialised in declaration order.
    onboard_test::OnBoardCombatTestWorld w;
    AwayTeamMechanismRescueNPC* release =
        w.runtime.CreateGameObject("Release", w.scene)->AddComponent<AwayTeamMechanismRescueNPC>();
};

TEST_F(AwayRescue, OnlyTheSpeakerSpeaksUnlessAllDoAndASecondSignalFreesNobodyTwice) {
    AwayTeamRescuablePassengerDefaultBehaviour* first = Passenger("First");
    AwayTeamRescuablePassengerDefaultBehaviour* second = Passenger("Second");
    release->DoSwitchOn();
    EXPECT_EQ(first->GetState(), State::Trapped) << "not flipped: the off signal releases";
    release->DoSwitchOff();
    ASSERT_NE(Escape(first), nullptr);
    ASSERT_NE(Escape(second), nullptr);
    EXPECT_TRUE(Escape(first)->m_doRescueSpeech) << "all normal: the first speaks";
    EXPECT_FALSE(Escape(second)->m_doRescueSpeech);
    EXPECT_EQ(Escape(first)->m_delay, 3.0f);

    // Set by hand, so that the second signal meets one passenger already rescued and one merely
    // released.
    second->SetRescued(false);
    // Kept to compare addresses: a passenger sent off again would have a new instruction object in
    // place of this one.
    CharacterInstructionAwayTeamRescuablePassengerEscape* running = Escape(first);
    release->DoSwitchOn();
    release->DoSwitchOff();
    EXPECT_EQ(second->GetState(), State::Rescued) << "a rescued passenger stays rescued";
    EXPECT_EQ(Escape(first), running) << "a freed passenger is not sent off again";

    AwayTeamMechanismRescueNPC* all =
        w.runtime.CreateGameObject("ReleaseAll", w.scene)->AddComponent<AwayTeamMechanismRescueNPC>();
    all->m_doRescueSpeechAll = true;
    // Passenger registers with whatever release points to, so this has to come before A and B are
    // made.
    release = all;
    AwayTeamRescuablePassengerDefaultBehaviour* a = Passenger("A");
    AwayTeamRescuablePassengerDefaultBehaviour* b = Passenger("B");
    all->DoSwitchOff();
    EXPECT_TRUE(Escape(a)->m_doRescueSpeech);
    EXPECT_TRUE(Escape(b)->m_doRescueSpeech);
}

TEST_F(AwayRescue, TheSpeakerPutsItsLineUpAboveOrdinarySpeechAndTheOthersKeepQuiet) {
    AwayTeamRescuablePassengerDefaultBehaviour* first = Passenger("First");
    AwayTeamRescuablePassengerDefaultBehaviour* second = Passenger("Second");
    release->DoSwitchOff();
    // The line is made in DoBegin, so the runners need an update before m_speech can be looked at.
    for (AwayTeamRescuablePassengerDefaultBehaviour* b : {first, second})
        b->GetAvatar()->GetInstructionRunner()->DoUpdate();
    ASSERT_NE(Escape(first), nullptr);
    ASSERT_NE(Escape(second), nullptr);
    const std::shared_ptr<TopBarRequest>& line = Escape(first)->m_speech;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_priority, TopBarRequest::c_speechPriority + 1);
    EXPECT_EQ(line->GetJabberAudioEventIntro(), "SPEECH_SHIP_EXTERNAL_START");
    EXPECT_EQ(Escape(second)->m_speech, nullptr);
}

TEST_F(AwayRescue, AFreedPassengerStandsStillForItsDelayAndWithNoFreePodItWaits) {
    AwayTeamRescuablePassengerDefaultBehaviour* passenger = Passenger("Trapped");
    // The helper chose the ship route; this second Setup allows the pod route before the passenger
    // is freed.
    passenger->Setup(true, 3.0f, 0);
    release->DoSwitchOff();
    CharacterInstructionAwayTeamRescuablePassengerEscape* escape = Escape(passenger);
    ASSERT_NE(escape, nullptr);
    EXPECT_FALSE(escape->CanCancel());
    const engine::Vector3 at = passenger->GetTransform().GetPosition();
    // A hundred steps of 0.1 make about 10 seconds, well past the delay of 3, so the later calls
    // get as far as looking for a pod.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(escape->Run(0.1f), InstructionBaseRunResult::IsStillRunning) << "no pod to go to";
    // Run adds time only while m_t is below the delay, so it stops growing at the first value that
    // is not below 3.
    EXPECT_GE(escape->m_t, 3.0f) << "the delay was used up";
    EXPECT_EQ(passenger->GetTransform().GetPosition(), at);
    // SetRescued comes at the end of either route, so a passenger without a pod stays merely
    // released.
    EXPECT_EQ(passenger->GetState(), State::Released);
}

}  // namespace
