/*
 * Drives an item's touch target with scripted touches and checks when it clicks, previews or
 * refuses. Each test queues touches, steps the runtime so that they reach the target through the
 * interface, and then reads two counters fed by the target's events. The test hub logs the path
 * calls.
 */
#include "game/ship/interaction/InteractiveItemUISelectable.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/ship/testing/ShipInteractionTestHub.h"

namespace interface_test {
namespace {

class ItemTouchTest : public InterfaceFixture {
protected:
    ItemTouchTest() {
        MakeCamera("WorldCamera", engine::LayerMask::GetMask({"Default"}));
        target = Make<InteractiveItemUISelectable>("Crate", {400, 300}, 0, {100, 100}, 20);
        // The counters add up over a whole test, so later expectations are running totals.
        target->OnClick.Subscribe([this] { ++clicks; });
        target->OnHoverPreviewPath.Subscribe([this] { ++previews; });
    }

    ship_test::TestHub hub;
    InteractiveItemUISelectable* target = nullptr;
    int clicks = 0;
    int previews = 0;
};

TEST_F(ItemTouchTest, APressThatBeginsAndEndsOnTheItemClicks) {
    script.TouchDown(0, {400, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(previews, 1);
    EXPECT_FALSE(target->IsDown());
}

TEST_F(ItemTouchTest, ATouchThatBeginsOffTheItemAndEndsOnItNeverClicks) {
    script.TouchDown(0, {100, 100}).Wait(1).TouchMove(0, {400, 300}).Wait(1).TouchUp(0);
    Step(4);
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(previews, 1) << "sliding over the item previews its path";
}

TEST_F(ItemTouchTest, ATouchThatMovesOffTheItemReleasesItAndHidesThePreview) {
    script.TouchDown(0, {400, 300});
    Step();
    ASSERT_TRUE(target->IsDown());
    // Drops what the press logged, so the HidePath found below comes from sliding off.
    hub.TakeCalls();
    script.TouchMove(0, {100, 100});
    Step();
    EXPECT_FALSE(target->IsDown());
    const Log calls = hub.TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HidePath"), calls.end());
    script.TouchUp(0);
    Step(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ItemTouchTest, AHitOnTheExpectedColliderOrTheNamedSelectableCountsAsTheItem) {
    engine::GameObject* handle = runtime.CreateGameObject("Handle");
    handle->GetTransform().SetPosition({150, 300, 10});
    auto* collider = handle->AddComponent<engine::BoxCollider>();
    collider->SetSize({100, 100, 1});
    auto* proxy = Make<RecordingSelectable>("Proxy", {650, 300}, 0, {100, 100}, 10);
    // Brings the physics scene up to date with the colliders just placed, before rays are cast at
    // them.
    engine::Physics::SyncTransforms();

    script.TouchDown(0, {150, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 0) << "not yet the item's collider";
    // The handle carries no selectable, so it matches only as the expected collider, and only
    // while that check is on: the total goes from 0 to 1 and then stays at 1.
    target->m_expectedCollider = collider;
    script.TouchDown(0, {150, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 1);
    target->shouldCheckSpecificCollider = false;
    script.TouchDown(0, {150, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 1) << "the collider check switched off";

    // The proxy is a different selectable at x 650, and a touch on it now clicks the crate, which
    // takes the total to 2.
    target->specificUISelectable = proxy;
    script.TouchDown(0, {650, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ItemTouchTest, WithoutACameraForItsLayerTheItemRefusesTouches) {
    // The fixture's only added camera covers the Default layer, so the touch is refused before a
    // ray is cast and not even a preview is raised.
    target->GetGameObject().SetLayer(11);
    script.TouchDown(0, {400, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(previews, 0);
}

TEST_F(ItemTouchTest, AnInterfaceGroupInFrontOccludesTheItem) {
    auto* popup = Make<RecordingSelectable>("PopupButton", {780, 20}, popUp, {10, 10});
    popup->SetVisualGroupDepth(1);
    // The depth was set after creation, so the popup is switched off and on to run its enable step
    // with depth 1.
    popup->GetGameObject().SetActive(false);
    popup->GetGameObject().SetActive(true);
    script.TouchDown(0, {400, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 0);
    popup->GetGameObject().SetActive(false);
    script.TouchDown(0, {400, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace interface_test
