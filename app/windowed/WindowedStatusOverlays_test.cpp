// The crew's status overlays and the medical bay's key hint in a window: the overlays float over
// the crew and go with the interface overlays; the hint shows over the bay once the selected
// member is hurt. The shots stay in the temp folder ("vx-windowed-overlays/") for a look.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/overlays/StatusOverlayTracker.h"
#include "game/control/panels/widgets/ShortcutKeyDisplay.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/stations/MedicalBayStation.h"

namespace {

class WindowedStatusOverlays : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-overlays");
    }
    // Projects the object's world position through the hub's interface camera and drops the depth,
    // which gives the screen point that ChangedAround samples around. It reads the hub without a
    // check, so call it only once the mission is running.
    static engine::Vector2 InterfaceScreenOf(const engine::GameObject& object) {
        const engine::Vector3 s =
            ContextControl::Instance()->GetInterfaceCamera()->WorldToScreenPoint(object.GetTransform().GetPosition());
        return {s.x, s.y};
    }
};

TEST_F(WindowedStatusOverlays, TheOverlaysFloatOverTheCrewAndGoWithTheInterfaceOverlays) {
    // Baseline for the last check: errors logged while the mission started don't count against
    // this test.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* free = WaitForCrew(900);
    ASSERT_NE(free, nullptr);
    // Time for the crew to sit down, so that their walking doesn't add changes between the two
    // shots compared below.
    Frames(90);
    WaitForLoadingScreen();
    std::vector<StatusOverlayTracker*> trackers;
    game->GetRuntime().FindObjectsOfType(trackers);
    const StatusOverlayTracker* tracker = nullptr;
    // Trackers are matched by the avatar they follow, since the search returns those of the whole
    // scene. With no match the pointer stays null and the test stops below.
    for (const StatusOverlayTracker* t : trackers)
        if (t->m_characterAvatar.Get() == free) tracker = t;
    ASSERT_NE(tracker, nullptr);
    ASSERT_NE(tracker->GetInstance(), nullptr);
    const std::optional<engine::PngImage> shown = Shot("overlays-shown.png");
    ASSERT_TRUE(shown);
    // Taken while the overlay is still up, so the later comparison doesn't depend on its instance
    // outliving the switch-off.
    const engine::Vector2 at = InterfaceScreenOf(*tracker->GetInstance());

    ContextControl::Instance()->SetShouldShowUIOverlays(false);
    Frames(3);
    const std::optional<engine::PngImage> hidden = Shot("overlays-hidden.png");
    ASSERT_TRUE(hidden);
    EXPECT_GT(ChangedAround(*shown, *hidden, at, 40, 30, 60), 40) << "the member's bars were drawn over it";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(WindowedStatusOverlays, TheMedicalBayKeyHintShowsOnceTheSelectedMemberIsHurt) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* free = WaitForCrew(900);
    ASSERT_NE(free, nullptr);
    Frames(90);
    WaitForLoadingScreen();
    auto* bay = game->GetRuntime().FindObjectOfType<MedicalBayStation>();
    ASSERT_NE(bay, nullptr);
    std::vector<ShortcutKeyDisplay*> displays;
    game->GetRuntime().FindObjectsOfType(displays);
    ShortcutKeyDisplay* hint = nullptr;
    // The hint is known by the item it points at, the bay itself, as other displays may be in the
    // scene.
    for (ShortcutKeyDisplay* d : displays)
        if (d->m_interactiveItem.Get() == bay) hint = d;
    ASSERT_NE(hint, nullptr);

    // Selected before the first shot, so that whatever selection changes on screen is in both
    // pictures and only the damage sets them apart.
    ContextControl::Instance()->SelectCrewCharacter(free);
    Frames(3);
    const std::optional<engine::PngImage> healthy = Shot("hint-healthy.png");
    ASSERT_TRUE(healthy);
    free->GetHealthState()->DoRadiationDamage(40.0f);
    Frames(3);
    const std::optional<engine::PngImage> hurt = Shot("hint-hurt.png");
    ASSERT_TRUE(hurt);
    // Checks the hint's state before its pixels: a failure here means it was never switched on,
    // one further down that it wasn't seen where expected.
    ASSERT_TRUE(hint->m_enableNode->GetGameObject().IsActiveInHierarchy());
    const engine::Vector2 at = InterfaceScreenOf(hint->m_pcHierarchy->GetGameObject());
    EXPECT_GT(ChangedAround(*healthy, *hurt, at, 30, 30, 60), 100) << "the key cap is drawn over the bay";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
