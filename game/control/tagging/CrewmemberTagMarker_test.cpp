// A crew member's tag marker: the surname, the bars summed over health, oxygen and radiation damage
// (not capped), and the normal, down and dead looks with the count-down of a member who is down.
#include "game/control/tagging/CrewmemberTagMarker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/Utf16.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/testing/WidgetTestFixture.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

using State = CharacterHealthState::CharacterState;

// Builds a member and a separate marker object whose child widgets are linked by hand. The member
// carries the health state, avatar and taggable item together, so the marker finds the avatar on
// the tracked object itself, without searching its parents.
class CrewMarkerTest : public ::testing::Test {
protected:
    CrewMarkerTest() {
        engine::GameObject* member = runtime.CreateGameObject("Member");
        health = member->AddComponent<CharacterHealthState>();
        health->Initialise();
        avatar = member->AddComponent<CharacterAvatar>();
        // The marker reads health and surname through the avatar, so both links must be in place
        // before the first frame.
        avatar->m_healthState = health;
        data.SetName("Ada", "Okafor");
        avatar->m_memberData = &data;
        item = member->AddComponent<TaggableItem>();

        runtime.BeginCreationBatch();
        engine::GameObject* markerObject = runtime.CreateGameObject("Marker");
        marker = markerObject->AddComponent<TaggableUIMarker>();
        crew = markerObject->AddComponent<CrewmemberTagMarker>();
        crew->m_uiMarker = marker;
        auto child = [&](const char* name) { return runtime.CreateGameObject(name, nullptr, markerObject); };
        // The recording text keeps the last text shown and how often it was set, which the tests
        // read back. The chained assignment fills the marker's handle and the fixture's own
        // pointer at once.
        crew->m_nameTextSetter = name = child("Name")->AddComponent<interface_test::RecordingText>();
        crew->m_deathCountdownTextSetter = countdown =
            child("Countdown")->AddComponent<interface_test::RecordingText>();
        crew->m_healthBar = bars[0] = child("Health")->AddComponent<ScalingProgressBar>();
        crew->m_oxygenBar = bars[1] = child("Oxygen")->AddComponent<ScalingProgressBar>();
        crew->m_radiationBar = bars[2] = child("Radiation")->AddComponent<ScalingProgressBar>();
        // Without clamping, a bar gives back the value it was handed, so the checks see what the
        // marker computed.
        for (ScalingProgressBar* bar : bars) bar->SetClamp(false);
        // The order of looks has to follow the values of the state enum, because ExpectLook
        // compares the array index with the state.
        crew->m_normalHierarchy = looks[0] = child("Normal")->AddComponent<SetActiveWrapper>();
        crew->m_incapacitatedHierarchy = looks[1] = child("Down")->AddComponent<SetActiveWrapper>();
        crew->m_deadHierarchy = looks[2] = child("Dead")->AddComponent<SetActiveWrapper>();
        runtime.EndCreationBatch();
        item->m_tagMarker = markerObject;
        // Ties the marker to the member's transform and item; the crew marker starts from these
        // when it looks for its character.
        marker->SetUp(&member->GetTransform(), item);
    }
    // Checks all three looks, so a look left on from the state before fails as surely as one that
    // did not come on.
    void ExpectLook(State state) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(looks[i]->GetGameObject().GetActiveSelf(), i == static_cast<int>(state)) << "look " << i;
    }

    // The record outlives the runtime, whose objects read it as they go.
    CrewMemberData data;
    engine::Runtime runtime;
    CharacterHealthState* health = nullptr;
    CharacterAvatar* avatar = nullptr;
    TaggableItem* item = nullptr;
    TaggableUIMarker* marker = nullptr;
    CrewmemberTagMarker* crew = nullptr;
    interface_test::RecordingText* name = nullptr;
    interface_test::RecordingText* countdown = nullptr;
    ScalingProgressBar* bars[3] = {};
    SetActiveWrapper* looks[3] = {};
};

TEST_F(CrewMarkerTest, TheBarsSumTheDamageWithoutCappingAndShowNothingForAMemberWhoIsDown) {
    struct Case {
        bool normal;
        float health, starting, oxygen, radiation;
        CrewmemberTagMarker::Bars expected;
    };
    // In turn: damage that takes the sum past the starting health (70 + 20 + 30 = 120 of 100, so
    // 1.2), a healthy member, a member not in the normal state, and a starting health of zero,
    // which must not be divided by.
    const Case cases[] = {
        {true, 70, 100, 20, 30, {0.7f, 0.9f, 1.2f}},
        {true, 100, 100, 0, 0, {1.0f, 1.0f, 1.0f}},
        {false, 70, 100, 20, 30, {0, 0, 0}},
        {true, 50, 0, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto bars = CrewmemberTagMarker::ComputeBars(c.normal, c.health, c.starting, c.oxygen, c.radiation);
        // The float comparison allows for rounding, since values such as 0.7 and 0.9 have no exact
        // binary form.
        EXPECT_FLOAT_EQ(bars.health, c.expected.health) << c.health << "/" << c.starting;
        EXPECT_FLOAT_EQ(bars.oxygen, c.expected.oxygen) << c.health << "/" << c.starting;
        EXPECT_FLOAT_EQ(bars.radiation, c.expected.radiation) << c.health << "/" << c.starting;
    }
}

TEST_F(CrewMarkerTest, TheMarkerNamesTheMemberAndFollowsItsStateDownToDeath) {
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_EQ(name->shown, u"Okafor");
    ExpectLook(State::Normal);
    // The expected share is worked out from the health state itself, so the test does not depend
    // on how much health a member starts with.
    EXPECT_FLOAT_EQ(bars[0]->GetCurrentValue(), health->GetCurrentHealthTotal() / health->GetMaxHealth());

    health->InstantIncapacitate(false);
    runtime.StepFrames(1, 1.0 / 30);
    ASSERT_EQ(health->GetCurrentState(), State::Incapacitated);
    ExpectLook(State::Incapacitated);
    // A member who is down gets zero bars whatever health remains.
    EXPECT_FLOAT_EQ(bars[0]->GetCurrentValue(), 0.0f);
    // No frame runs between the refresh and this reading, so the time left is the one the marker
    // saw, rounded to the nearest second in the same way.
    EXPECT_EQ(countdown->shown, std::u16string(u"") + engine::Utf16::FromUtf8(std::to_string(
                                                          static_cast<int>(std::lround(health->GetTimeUntilDead())))));

    // Written straight to the field, so the dead look is tested without waiting for the count-down
    // to run out.
    health->m_currentState = State::Dead;
    runtime.StepFrames(1, 1.0 / 30);
    ExpectLook(State::Dead);
    // Taken after the name has been shown through two changes of state. Three more refreshes with
    // the same surname must leave the count alone.
    const int nameSets = name->sets;
    runtime.StepFrames(3, 1.0 / 30);
    EXPECT_EQ(name->sets, nameSets) << "the name is set again only when it changes";
}

}  // namespace
