// The alert strip on the shipped mission: its bars sit in the interface's pixel space at the lower
// edge of the screen, and they climb above the return-to-stations bar while it is open.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SlicedSprite.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/ProcessedString.h"

namespace {

// Each test here registers an alert that lives on its own stack and passes its address to the
// strip, so the alert has to be removed again before the test returns and the object goes away.
class MissionAlertStrip : public HeadlessMissionFixture {
protected:
    MissionAlertStrip() : HeadlessMissionFixture("veltranix-mission-alertstrip") {}

    // The lower and upper edge of a drawn rectangle, in world height.
    static std::pair<float, float> VerticalSpan(const engine::GameObject& object) {
        // A missing sprite is recorded as a failure and yields a span of 0 to 0, so the calling
        // test carries on instead of reading through null. ASSERT is no option here, because it
        // can only be used in a function that returns void.
        const auto* sprite = object.GetComponent<engine::SlicedSprite>();
        EXPECT_NE(sprite, nullptr) << object.GetName();
        if (!sprite) return {0.0f, 0.0f};
        const engine::Bounds bounds = sprite->GetBounds();
        const engine::Transform& transform = object.GetTransform();
        // Both corners go through the object's transform, so the span includes the lift and scale
        // of its parents and spans of different objects can be compared. Only y is kept: first is
        // the lower edge as long as the object is neither flipped nor turned.
        return {transform.TransformPoint(bounds.Min()).y, transform.TransformPoint(bounds.Max()).y};
    }
};

TEST_F(MissionAlertStrip, TheFirstBarSitsAboveTheReturnBarWhileItIsOpenAndComesBackWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    EventAlertController* strip = EventAlertController::Instance();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->m_stationBarAnimator.Get(), nullptr) << "the strip's lift is wired";
    ASSERT_FALSE(strip->m_display.empty());

    EventAlertController::ActiveEventAlert alert(ProcessedString::Make(u"Test alert"),
                                                 EventAlertDisplay::BackgroundType::Blue, false, false, 5,
                                                 ProcessedString::Empty());
    strip->RegisterActiveAlert(&alert);
    Seconds(0.5f);
    engine::GameObject& slot = strip->m_display[0]->GetGameObject();
    ASSERT_TRUE(slot.IsActiveInHierarchy()) << "the first slot shows the alert";
    engine::Transform* blueNode = slot.GetTransform().Find("Bars/Blue");
    ASSERT_NE(blueNode, nullptr);
    engine::GameObject* blue = &blueNode->GetGameObject();
    ASSERT_TRUE(blue->IsActiveInHierarchy());

    // Drawn by the interface camera, inside its view, in the lower half of the screen.
    const engine::Camera* interface = ContextControl::Instance()->GetMainUICamera();
    ASSERT_NE(interface, nullptr);
    // The culling mask holds one bit per layer: an object on layer 5 is drawn only if the mask has
    // bit 1 << 5, which is 32.
    EXPECT_NE(interface->GetCullingMask() & (1 << blue->GetLayer()), 0);
    const engine::Vector3 onScreen = interface->WorldToScreenPoint(blue->GetTransform().GetPosition());
    const engine::Rect screen = interface->GetPixelRect();
    // Screen y counts upwards from the lower edge, so on a screen 1080 high the bar has to lie
    // between 0 and 540.
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, screen.width);
    EXPECT_GT(onScreen.y, 0.0f);
    EXPECT_LT(onScreen.y, screen.height * 0.5f) << "near the lower edge";

    engine::GameObject* bar =
        ContextControl::Instance()->GetStationPanelSwitcher()->FindStationPanel("StationPanelNone");
    ASSERT_NE(bar, nullptr);
    engine::Transform* backdropNode = bar->GetTransform().Find("Bar/Backdrop");
    ASSERT_NE(backdropNode, nullptr);
    engine::GameObject* backdrop = &backdropNode->GetGameObject();
    // Measured while the return bar is still closed; this height is what the later checks compare
    // against, so it must be read before the bar opens.
    const float restingBottom = VerticalSpan(*blue).first;
    EXPECT_GT(restingBottom, VerticalSpan(*backdrop).second) << "clear of the closed bar's edge";

    // The same call opens the bar here and closes it further down; the expanded checks after each
    // call confirm which way it went.
    ContextControl::Instance()->ShowReturnToStationBar();
    Seconds(0.5f);
    ASSERT_TRUE(ContextControl::Instance()->IsStationPanelExpanded());
    // The backdrop is measured again because its top edge moves as the bar opens.
    const float openBarTop = VerticalSpan(*backdrop).second;
    EXPECT_GT(VerticalSpan(*blue).first, openBarTop) << "above the open bar";
    // Shows that the lift is needed. If the open bar stayed below the strip's resting place, the
    // check above would pass even for a strip that never moved.
    EXPECT_LT(restingBottom, openBarTop) << "the open bar would cover the strip where it rests";

    ContextControl::Instance()->ShowReturnToStationBar();
    Seconds(0.5f);
    EXPECT_FALSE(ContextControl::Instance()->IsStationPanelExpanded());
    // EXPECT_FLOAT_EQ allows only a few rounding steps, so the strip has to return to its old
    // height, not just near it.
    EXPECT_FLOAT_EQ(VerticalSpan(*blue).first, restingBottom) << "back where it rests";
    strip->RemoveActiveAlert(&alert);
}

// The strip's slots are built while the mission loads, hidden and not yet started; an alert then
// shows in the first slot with its own text and only its own colour's bar.
TEST_F(MissionAlertStrip, SlotsAreBuiltHiddenAtLoadAndShowOnlyTheirAlertsBar) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    EventAlertController* strip = EventAlertController::Instance();
    ASSERT_NE(strip, nullptr);
    ASSERT_FALSE(strip->m_display.empty());
    for (const auto& handle : strip->m_display) {
        ASSERT_TRUE(handle);
        engine::GameObject& slot = handle->GetGameObject();
        // Asks for the slot's own flag, not its state in the hierarchy, so a slot that is hidden
        // only because a parent is inactive fails.
        EXPECT_FALSE(slot.GetActiveSelf()) << "no alert yet";
        EXPECT_FALSE(handle->IsShowing());
        // Visits the slot and the objects beneath it. Waking belongs to the load, while the start
        // has to wait until the slot is first shown, so both states are checked before any alert
        // is registered.
        slot.ForEachInHierarchy([&](engine::GameObject& object) {
            for (const auto& component : object.GetComponents()) {
                EXPECT_TRUE(component->HasAwoken()) << object.GetName() << " woken at load";
                EXPECT_FALSE(component->HasStarted()) << object.GetName() << " started only once shown";
            }
        });
    }

    EventAlertController::ActiveEventAlert alert(ProcessedString::Make(u"Red alert"),
                                                 EventAlertDisplay::BackgroundType::Red, false, false, 5,
                                                 ProcessedString::Empty());
    strip->RegisterActiveAlert(&alert);
    Seconds(0.5f);
    engine::GameObject& slot = strip->m_display[0]->GetGameObject();
    ASSERT_TRUE(slot.IsActiveInHierarchy());
    for (const char* bar : {"Bars/Blue", "Bars/Green", "Bars/Red", "Bars/Purple", "Bars/Orange"}) {
        engine::Transform* node = slot.GetTransform().Find(bar);
        ASSERT_NE(node, nullptr) << bar;
        // The path is wrapped in std::string because comparing two character pointers with ==
        // would compare addresses, not text. Four of the five bars must be off and the red one on.
        EXPECT_EQ(node->GetGameObject().IsActiveInHierarchy(), std::string(bar) == "Bars/Red") << bar;
    }
    const auto* text = dynamic_cast<const MultiFontTextMesh*>(strip->m_display[0]->m_mainText.Get());
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->GetData().text);
    EXPECT_EQ(text->GetData().text->GetString(), u"Red alert");
    // The string may be stored without being laid out; vertices show that there is text to draw.
    EXPECT_FALSE(text->GetVertices().empty());
    // Starts at 1 because slot 0 holds the alert.
    for (size_t i = 1; i < strip->m_display.size(); ++i)
        EXPECT_FALSE(strip->m_display[i]->GetGameObject().GetActiveSelf()) << "slot " << i << " has no alert";
    strip->RemoveActiveAlert(&alert);
}

}  // namespace
