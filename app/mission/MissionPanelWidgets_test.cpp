// The shortcut hint over the shipped mission's medical bay: shown only while the selected crew
// member is hurt and the bay offers that member something.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "game/control/panels/widgets/ShortcutKeyDisplay.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/stations/MedicalBayStation.h"

namespace {

class MissionPanelWidgets : public HeadlessMissionFixture {
protected:
    MissionPanelWidgets() : HeadlessMissionFixture("veltranix-mission-widgets") {}
};

TEST_F(MissionPanelWidgets, TheShortcutHintShowsOnlyForAHurtSelectedMember) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* bay = runtime.FindObjectOfType<MedicalBayStation>();
    ASSERT_NE(bay, nullptr);
    engine::GameObject* hint = runtime.CreateGameObject("Hint", runtime.GetActiveScene());
    hint->SetActive(false);
    auto* enable = runtime.CreateGameObject("Enable", nullptr, hint)->AddComponent<SetActiveWrapper>();
    auto* pc = runtime.CreateGameObject("PC", nullptr, hint)->AddComponent<SetActiveWrapper>();
    auto* pad = runtime.CreateGameObject("Pad", nullptr, hint)->AddComponent<SetActiveWrapper>();
    auto* display = hint->AddComponent<ShortcutKeyDisplay>();
    display->m_interactiveItem = bay;
    display->m_enableNode = enable;
    display->m_pcHierarchy = pc;
    display->m_gamepadHierarchy = pad;
    hint->SetActive(true);

    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "nobody selected";
    EXPECT_TRUE(pc->IsActive());
    EXPECT_FALSE(pad->IsActive());

    ContextControl::Instance()->SelectCrewCharacter(free);
    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "never for a member at full health";

    free->GetHealthState()->DoRadiationDamage(40.0f);
    Seconds(0.1f);
    EXPECT_TRUE(enable->IsActive()) << "a hurt member could use the bay";

    ContextControl::Instance()->SetShouldShowUIOverlays(false);
    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "hidden with the other overlays";
}

}  // namespace
