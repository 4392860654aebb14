/*
 * Checks the link in two ways: a parameterised suite pairs station lines with their speech
 * templates, and a fixture runs the link inside a SpeechTestWorld with real avatars. The fixture
 * tests attach a health state or graphics to one crew member and leave another without, so both
 * the working path and the silent fallback are covered.
 */
#include "game/crew/hub/StationCrewLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/testing/SpeechTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"

namespace {

// One pairing of a station line with the template expected for it, held by address.
struct LineCase {
    StationSpeechLine line;
    const SpeechRequestTemplate* speech;
};

class StationCrewLinkLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(StationCrewLinkLines, EachStationLineIsItsOwnFixedTemplate) {
    // Compares addresses, not contents, so two templates with equal wording would still be told
    // apart.
    EXPECT_EQ(&StationCrewLink::GetTemplate(GetParam().line), GetParam().speech);
}

// PowerBalanced belongs in this list because it is the one line answered after the switch and not
// by a case of its own.
INSTANTIATE_TEST_SUITE_P(
    Lines, StationCrewLinkLines,
    ::testing::Values(LineCase{StationSpeechLine::SkillReady, &StaticSpeechSets::SkillReady},
                      LineCase{StationSpeechLine::WeaponsNoPower, &StaticSpeechSets::WeaponsNoPower},
                      LineCase{StationSpeechLine::InspirationalSpeech, &StaticSpeechSets::InspirationalSpeech},
                      LineCase{StationSpeechLine::PowerPrioritySingle, &StaticSpeechSets::PowerPrioritySingle},
                      LineCase{StationSpeechLine::PowerPriorityDouble, &StaticSpeechSets::PowerPriorityDouble},
                      LineCase{StationSpeechLine::PowerBalanced, &StaticSpeechSets::PowerBalanced},
                      LineCase{StationSpeechLine::PowerBalancedNoGravity, &StaticSpeechSets::PowerBalancedNoGravity},
                      LineCase{StationSpeechLine::PowerNoneOnSystem, &StaticSpeechSets::PowerNoneOnSystem},
                      LineCase{StationSpeechLine::SelfDestructInitiated, &StaticSpeechSets::SelfDestructInitiated}));

class StationCrewLinkTest : public ::testing::Test {
protected:
    // world is a member, so it is fully built before this body runs and its services object is
    // there to take the link.
    StationCrewLinkTest() { link = world.services->AddComponent<StationCrewLink>(); }
    SpeechTestWorld world;
    StationCrewLink* link = nullptr;
};

TEST_F(StationCrewLinkTest, IsWhatTheStationsFindAndQueuesTheirLinesForTheSpeaker) {
    // The link has two base classes, so its interface part may lie at another address than the
    // object itself. The cast compares like with like.
    EXPECT_EQ(&StationCrewServices::Find(), static_cast<StationCrewServices*>(link));
    CharacterAvatar* engineer = world.AddCrew("Ada");
    link->Say(engineer, StationSpeechLine::PowerPrioritySingle, {ProcessedString::Make(u"Shields", 0)});
    const auto& requests = world.prioritiser->GetCurrentSpeechRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->GetSpeaker(), engineer);
    // The template holds several strings and the request carries one of them, so the test accepts
    // any string from the set.
    const auto& keys = StaticSpeechSets::PowerPrioritySingle.GetLanguageStrings();
    EXPECT_NE(std::find(keys.begin(), keys.end(), requests[0]->GetLanguageString()), keys.end());
    // Somebody who is not a character says nothing.
    link->Say(nullptr, StationSpeechLine::PowerBalanced, {});
    // Still the one request from before: the null speaker added nothing.
    EXPECT_EQ(world.prioritiser->GetCurrentSpeechRequests().size(), 1u);
}

TEST_F(StationCrewLinkTest, AnswersTheCrewAndTheirHealthAndHeals) {
    CharacterAvatar* a = world.AddCrew("Ada");
    CharacterAvatar* b = world.AddCrew("Bo");
    auto* health = a->GetGameObject().AddComponent<CharacterHealthState>();
    // The avatar's pointer is set by hand here, as adding the component to the game object is not
    // relied on to link the two.
    a->m_healthState = health;
    health->m_currentHealth = 30.0f;
    EXPECT_EQ(link->GetSpawnedCrew(), (std::vector<InteractiveItemUser*>{a, b}));
    // Still normal at 30 of 100 health: IsHealthNormal asks for the state, not for the amount.
    EXPECT_TRUE(link->IsHealthNormal(a));
    EXPECT_FALSE(link->IsHealthNormal(b)) << "no health state, nothing to heal";
    EXPECT_FLOAT_EQ(link->GetCurrentHealthTotal(a), 30.0f);
    EXPECT_FLOAT_EQ(link->GetStartingHealth(a), 100.0f);
    link->Heal(a, 40.0f);
    EXPECT_FLOAT_EQ(link->GetCurrentHealthTotal(a), 70.0f);
    // Bo has no health state, so this passes simply by doing nothing.
    link->Heal(b, 40.0f);
}

}  // namespace

namespace {

// The medical bay's anti-charring reaches the patient's looks.
TEST_F(StationCrewLinkTest, TheMedicalBayClearsThePatientsCharredLook) {
    CharacterAvatar* patient = world.AddCrew("Ada");
    auto* graphics = patient->GetGameObject().AddComponent<CharacterGraphics>();
    patient->m_characterGraphics = graphics;
    graphics->SetCharredAmount(0.5f);
    link->ReduceCharredLook(patient, 0.2f);
    EXPECT_FLOAT_EQ(graphics->GetCharredAmount(), 0.3f);
    // Removing 1.0 from 0.3 would go below zero; the clamp stops it at 0.
    link->ReduceCharredLook(patient, 1.0f);
    EXPECT_FLOAT_EQ(graphics->GetCharredAmount(), 0.0f);
    link->ReduceCharredLook(world.AddCrew("Bo"), 0.2f);  // one without looks is left alone
}

}  // namespace
