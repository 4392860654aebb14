// The status overlays above the shipped mission's crew: one per member, numbered by the crew
// aboard, bars from health, marks from selection and state, hidden when they would mislead.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/control/overlays/CharacterStatusOverlayCrew.h"
#include "game/control/overlays/StatusOverlayTracker.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

class MissionStatusOverlays : public HeadlessMissionFixture {
protected:
    MissionStatusOverlays() : HeadlessMissionFixture("veltranix-mission-overlays") {}

    static CharacterStatusOverlayCrew* OverlayOf(const CharacterAvatar& member) {
        const auto* tracker = member.GetGameObject().GetComponent<StatusOverlayTracker>();
        engine::GameObject* overlay = tracker ? tracker->GetInstance() : nullptr;
        return overlay ? overlay->GetComponent<CharacterStatusOverlayCrew>() : nullptr;
    }
    static float Bar(const engine::Handle<IProgressBar>& bar) {
        const auto* scaling = dynamic_cast<const ScalingProgressBar*>(bar.Get());
        return scaling ? scaling->GetCurrentValue() : -1.0f;
    }
    static bool Shown(const engine::Handle<SetActiveWrapper>& mark) { return mark.Get() && mark.Get()->IsActive(); }
};

TEST_F(MissionStatusOverlays, EveryCrewMemberHasOneNumberedByTheCrewAboard) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew();
    ASSERT_FALSE(crew.empty());
    for (size_t i = 0; i < crew.size(); ++i) {
        CharacterStatusOverlayCrew* overlay = OverlayOf(*crew[i].Get());
        ASSERT_NE(overlay, nullptr) << i;
        EXPECT_EQ(overlay->GetAvatar(), crew[i].Get());
        EXPECT_EQ(overlay->GetNormalIndex(), static_cast<int>(i)) << "numbers run without gaps";
        EXPECT_TRUE(overlay->IsShowing());
        EXPECT_FLOAT_EQ(Bar(overlay->m_healthBar), 1.0f);
        EXPECT_TRUE(Shown(overlay->m_unSelectedHierarchy));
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
    const float h = health->GetCurrentHealthTotal() / health->GetMaxHealth();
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
    ContextControl::Instance()->SelectCrewCharacter(nullptr);

    ContextControl::Instance()->SetShouldShowUIOverlays(false);
    Seconds(0.1f);
    EXPECT_FALSE(overlay->IsShowing()) << "the mission hides its overlays";
    ContextControl::Instance()->SetShouldShowUIOverlays(true);
    Seconds(0.1f);
    EXPECT_TRUE(overlay->IsShowing());

    health->InstantIncapacitate(false);
    Seconds(1.5f);
    EXPECT_TRUE(Shown(overlay->m_incapacitatedHierarchy));
    EXPECT_FALSE(Shown(overlay->m_selectedHierarchy));
    EXPECT_FALSE(Shown(overlay->m_unSelectedHierarchy));
    EXPECT_FLOAT_EQ(Bar(overlay->m_healthBar), 0.0f) << "a member who is down shows empty bars";
    EXPECT_TRUE(overlay->IsShowing());

    health->InstantIncapacitate(true);
    Seconds(0.1f);
    EXPECT_FALSE(overlay->IsShowing()) << "the dead carry no overlay";
}

}  // namespace
