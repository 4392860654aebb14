// The status overlays above the shipped mission's crew: one per member, numbered by the crew
// aboard, bars from health, marks from selection and state, hidden when they would mislead. Out in
// space a launched pod and a member adrift carry tag markers instead, which the beam can fetch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/text/Utf16.h"
#include "game/control/overlays/CharacterStatusOverlayCrew.h"
#include "game/control/overlays/StatusOverlayTracker.h"
#include "game/control/tagging/CrewmemberTagMarker.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

// The static helpers dig one widget or marker out of a member or tag and turn a missing piece into
// a plain value, so that a test reads as a row of expectations. The mission, the ship and the crew
// member called free are not set up here: they come with the base fixture.
class MissionStatusOverlays : public HeadlessMissionFixture {
protected:
    MissionStatusOverlays() : HeadlessMissionFixture("veltranix-mission-overlays") {}

    // The overlay is not on the member's own object but is the instance its tracker holds. Null
    // comes back when the tracker, the instance or the component is absent, so callers assert on
    // the result before they use it.
    static CharacterStatusOverlayCrew* OverlayOf(const CharacterAvatar& member) {
        const auto* tracker = member.GetGameObject().GetComponent<StatusOverlayTracker>();
        engine::GameObject* overlay = tracker ? tracker->GetInstance() : nullptr;
        return overlay ? overlay->GetComponent<CharacterStatusOverlayCrew>() : nullptr;
    }
    // The value -1 lies outside the range from 0 to 1 that the tests expect of a bar, so a missing
    // bar or one of another class cannot pass for an empty one.
    static float Bar(const engine::Handle<IProgressBar>& bar) {
        const auto* scaling = dynamic_cast<const ScalingProgressBar*>(bar.Get());
        return scaling ? scaling->GetCurrentValue() : -1.0f;
    }
    // A missing mark reads as hidden too. The load test therefore asserts that the hidden marks
    // exist before the other tests rely on a false result.
    static bool Shown(const engine::Handle<SetActiveWrapper>& mark) { return mark.Get() && mark.Get()->IsActive(); }
    // Activity is asked through the whole hierarchy, so a marker that is switched on under a
    // hidden parent still counts as not showing.
    static bool MarkerShows(const TaggableItem& item) {
        const TaggableUIMarker* marker = item.GetMarker();
        return item.IsTaggable() && marker && marker->GetGameObject().IsActiveInHierarchy();
    }
    static std::u16string Label(const TaggableItem& item) { return item.GetText() ? item.GetText()->GetString() : u""; }
};

TEST_F(MissionStatusOverlays, EveryCrewMemberHasOneNumberedByTheCrewAboard) {
    // A fatal assertion inside a helper only leaves that helper. The wrapper ends the test as
    // well, so nothing below runs on a half-started mission.
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew();
    ASSERT_FALSE(crew.empty());
    for (size_t i = 0; i < crew.size(); ++i) {
        CharacterStatusOverlayCrew* overlay = OverlayOf(*crew[i].Get());
        ASSERT_NE(overlay, nullptr) << i;
        EXPECT_EQ(overlay->GetAvatar(), crew[i].Get());
        // The number has to equal the position in the spawned list: three members carry 0, 1 and
        // 2, which rules out both duplicates and gaps.
        EXPECT_EQ(overlay->GetNormalIndex(), static_cast<int>(i)) << "numbers run without gaps";
        EXPECT_TRUE(overlay->IsShowing());
        EXPECT_FLOAT_EQ(Bar(overlay->m_healthBar), 1.0f);
        EXPECT_TRUE(Shown(overlay->m_unSelectedHierarchy));
        // The hidden marks are built while the mission loads, so showing one mid-fight builds nothing.
        ASSERT_NE(overlay->m_incapacitatedHierarchy.Get(), nullptr);
        // This reads the object's own flag, so a hidden parent cannot make the mark look switched
        // off when it is not.
        EXPECT_FALSE(overlay->m_incapacitatedHierarchy.Get()->GetGameObject().GetActiveSelf()) << "nobody is down";
        for (const auto* hidden : {&overlay->m_selectedHierarchy, &overlay->m_HoverHierarchy,
                                   &overlay->m_speakingHierarchy, &overlay->m_incapacitatedHierarchy}) {
            ASSERT_NE(hidden->Get(), nullptr) << i;
            engine::GameObject& part = hidden->Get()->GetGameObject();
            // The walk takes in the mark's root and what lies below it, because a single sleeping
            // component deep in a hidden part would still have to wake when the mark is first
            // shown.
            part.ForEachInHierarchy([&](engine::GameObject& object) {
                for (const auto& component : object.GetComponents())
                    EXPECT_TRUE(component->HasAwoken()) << object.GetName() << " woken at load";
            });
        }
        EXPECT_EQ(&overlay->GetTransform().GetParent()->GetGameObject(),
                  &ContextControl::Instance()->GetTagMarkerHierarchy()->GetGameObject())
            << "on the interface camera";
    }
}

TEST_F(MissionStatusOverlays, BarsMarksAndHidingFollowTheMember) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CharacterStatusOverlayCrew* overlay = OverlayOf(*free);
    ASSERT_NE(overlay, nullptr);
    CharacterHealthState* health = free->GetHealthState();

    // Radiation eats into health from the top of the stack; it heals a little every frame, so the
    // bars read within a frame's healing.
    health->DoRadiationDamage(30.0f);
    Seconds(0.1f);
    // With a maximum of 100, a total of 70, no oxygen damage and 30 of radiation, the health bar
    // should read 0.7 and the radiation bar min(1, 100 / 100) = 1. The stretch between the two
    // bars is the damage.
    const float h = health->GetCurrentHealthTotal() / health->GetMaxHealth();
    // Makes sure the damage took hold; otherwise the comparisons below could pass with full bars
    // that never moved.
    EXPECT_LT(h, 1.0f);
    EXPECT_NEAR(Bar(overlay->m_healthBar), h, 2e-3f);
    EXPECT_NEAR(
        Bar(overlay->m_radiationBar),
        std::min(1.0f, (health->GetCurrentHealthTotal() + health->GetOxygenDamage() + health->GetRadiationDamage()) /
                           health->GetMaxHealth()),
        2e-3f);
    EXPECT_GT(Bar(overlay->m_radiationBar), Bar(overlay->m_healthBar));

    ContextControl::Instance()->SelectCrewCharacter(free);
    Seconds(0.1f);
    EXPECT_TRUE(Shown(overlay->m_selectedHierarchy));
    EXPECT_FALSE(Shown(overlay->m_unSelectedHierarchy));
    // The selection is dropped again so that the steps below start with nobody selected.
    ContextControl::Instance()->SelectCrewCharacter(nullptr);

    ContextControl::Instance()->SetShouldShowUIOverlays(false);
    Seconds(0.1f);
    EXPECT_FALSE(overlay->IsShowing()) << "the mission hides its overlays";
    // The flag goes back on and the overlay is seen to return, so the hiding checked at the end of
    // the test has to come from the death and not from this switch.
    ContextControl::Instance()->SetShouldShowUIOverlays(true);
    Seconds(0.1f);
    EXPECT_TRUE(overlay->IsShowing());

    // With false the member goes down but the time until death still runs; the later call with
    // true makes them dead. The order matters, since the marks and the count-down can only be read
    // in between.
    health->InstantIncapacitate(false);
    Seconds(1.5f);
    EXPECT_TRUE(Shown(overlay->m_incapacitatedHierarchy));
    EXPECT_FALSE(Shown(overlay->m_selectedHierarchy));
    EXPECT_FALSE(Shown(overlay->m_unSelectedHierarchy));
    EXPECT_FLOAT_EQ(Bar(overlay->m_healthBar), 0.0f) << "a member who is down shows empty bars";
    // The count-down, woken at load, shows the seconds left, not the text it was built with.
    const MultiFontTextMesh* timer = overlay->m_deathTimerTextMesh.Get();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->GetData().text);
    const std::string shown = engine::Utf16::ToUtf8(timer->GetData().text->GetString());
    // An empty string would satisfy the digit check below, and std::stof would throw on it.
    ASSERT_FALSE(shown.empty());
    // Digits alone rule out a sign, a decimal point or leftover words, so the conversion below
    // reads the whole text and not just its beginning.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; })) << shown;
    // The text counts whole seconds and may be slightly out of step with the health state. With
    // 27.4 seconds left the floor is 27, and a text from 26 to 28 passes.
    EXPECT_NEAR(std::stof(shown), std::floor(health->GetTimeUntilDead()), 1.0f);
    EXPECT_TRUE(overlay->IsShowing());

    health->InstantIncapacitate(true);
    Seconds(0.1f);
    EXPECT_FALSE(overlay->IsShowing()) << "the dead carry no overlay";
}

// A member in a pod keeps the overlay while the pod sits in its bay or counts down, and loses it
// once the pod is launched; a member floating loose in space has none. Out there the pod and the
// member carry tag markers instead, never while aboard.
TEST_F(MissionStatusOverlays, TheOverlayHidesForAMemberInALaunchedPodAndForOneLooseInSpaceWhoCarryMarkers) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const auto& pods = ship->GetShipStations()->GetEscapePodStations();
    ASSERT_FALSE(pods.empty());
    auto* pod = dynamic_cast<EscapePodStation*>(pods.front().Get());
    ASSERT_NE(pod, nullptr);
    // Handles: the overlays' objects could go with their members.
    const engine::Handle<CharacterStatusOverlayCrew> overlay = OverlayOf(*free);
    ASSERT_NE(overlay.Get(), nullptr);
    free->EnterStation(pod, true, nullptr);
    // Waits up to 150 frames and stops as soon as the pod reports its occupant. The assertion
    // after the loop tells an arrival from a wait that ran out.
    for (int frame = 0; frame < 30 * 5 && pod->GetOccupiedBy() != free; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(pod->GetOccupiedBy(), free);
    Seconds(0.5f);
    EXPECT_TRUE(overlay->IsShowing()) << "in the pod, in its bay";
    // The tag sits on the pod's grabbable body, the same object the beam station is later expected
    // to align with, and not on the station.
    TractorBeamGrabbableObject* podBody = pod->m_podTractorBeamable.Get();
    ASSERT_NE(podBody, nullptr);
    TaggableItem* podTag = podBody->GetGameObject().GetComponent<TaggableItem>();
    ASSERT_NE(podTag, nullptr) << "every pod can be tagged once out";
    EXPECT_FALSE(MarkerShows(*podTag)) << "a pod in its bay is no destination for the beam";
    pod->EjectPod();
    runtime.Step(kFrame);
    EXPECT_TRUE(overlay->IsShowing()) << "the pod counts down";
    // The launch and its completion are called directly, in that order, so the test need not sit
    // through the count-down. The state is asserted before anything relies on the pod being out.
    pod->DoLaunch();
    pod->OnEjectComplete();
    ASSERT_EQ(pod->GetState(), EscapePodStation::State::Launched);
    runtime.Step(kFrame);
    ASSERT_NE(overlay.Get(), nullptr) << "kept, hidden";
    EXPECT_FALSE(overlay->IsShowing()) << "the pod is out";
    runtime.Step(kFrame);
    EXPECT_TRUE(MarkerShows(*podTag)) << "the drifting pod carries its marker";
    EXPECT_EQ(Label(*podTag), engine::Utf16::FromUtf8(free->GetCrewMemberData()->GetSecondName()))
        << "named after the one inside";
    // Tagged, the ship lines its cargo bay up with the pod.
    podTag->InstantTag();
    runtime.Step(kFrame);
    const auto* beamStation = dynamic_cast<const TractorBeamStation*>(ship->GetShipStations()->GetTractorBeamStation());
    ASSERT_NE(beamStation, nullptr);
    EXPECT_EQ(beamStation->GetCurrentAlignTarget(), podBody);

    CharacterAvatar* other = nullptr;
    // The loop runs on after a match, so it picks the last member who is not the one in the pod.
    // With a crew of one it finds nobody and the assertion below stops the test.
    for (const auto& member : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
        if (member.Get() != free) other = member.Get();
    ASSERT_NE(other, nullptr);
    const engine::Handle<CharacterStatusOverlayCrew> otherOverlay = OverlayOf(*other);
    ASSERT_NE(otherOverlay.Get(), nullptr);
    EXPECT_TRUE(otherOverlay->IsShowing());
    other->GetMovementController()->DetachFromShip();
    runtime.Step(kFrame);
    ASSERT_EQ(other->GetMovementController()->GetCurrentMovementMode(),
              CharacterMovementController::MovementMode::ExternalLoose);
    ASSERT_NE(otherOverlay.Get(), nullptr) << "kept, hidden";
    EXPECT_FALSE(otherOverlay->IsShowing()) << "loose in space";

    // Adrift: the marker waits until the member is clear of the hull, then names them and shows
    // their bars.
    TaggableItem* adrift = other->GetGameObject().GetComponent<TaggableItem>();
    ASSERT_NE(adrift, nullptr);
    EXPECT_FALSE(MarkerShows(*adrift)) << "still beside the hull";
    // Moves the member 40 units along the world's y axis from the ship's position, which saves
    // waiting for a slow drift away from the hull.
    other->GetTransform().SetPosition(ship->GetTransform().GetPosition() + engine::Vector3{0, 40, 0});
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    // Fatal on purpose: a true result also proves that the marker exists, and the next line
    // follows that pointer unchecked.
    ASSERT_TRUE(MarkerShows(*adrift));
    const auto* crewMarker = adrift->GetMarker()->GetGameObject().GetComponent<CrewmemberTagMarker>();
    ASSERT_NE(crewMarker, nullptr);
    const auto* name = dynamic_cast<const MultiFontTextMesh*>(crewMarker->m_nameTextSetter.Get());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetBasicString(), engine::Utf16::FromUtf8(other->GetCrewMemberData()->GetSecondName()));
    EXPECT_GT(crewMarker->m_healthBar->GetCurrentValue(), 0.0f);
    EXPECT_TRUE(crewMarker->m_normalHierarchy->IsActive());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
