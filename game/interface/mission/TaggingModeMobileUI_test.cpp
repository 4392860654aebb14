/*
 * Plays scripted touches frame by frame and checks how timing, place, popups, loading and finger
 * count decide whether tagging mode ends. Other tests fire the button events directly and read
 * what reached the fake managers. The fixture sets up a camera, one interface panel, the two
 * buttons and a hub already in tagging mode.
 */
#include "game/interface/mission/TaggingModeMobileUI.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/input/InputLayerInterface.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/testing/MissionSeamFakes.h"
#include "game/interface/screens/PauseMenuPages.h"
#include "game/interface/buttons/TwoStateButton.h"

namespace tagging_mobile_test {

// Gives a popup the PauseMenuPages interface, by which MayCountTaps recognises the pause menu; the
// page itself does not matter here.
class FakePauseMenu : public engine::Component, public PauseMenuPages {
public:
    void SetPage(Page) override {}
};
VX_REGISTER_COMPONENT(FakePauseMenu);

using interface_test::InterfaceFixture;

class TaggingModeMobileUITest : public InterfaceFixture {
protected:
    TaggingModeMobileUITest() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        // The camera is made for the same layer the controls are put on, which is the layer Start
        // asks for.
        MakeCamera("UICamera", engine::LayerMask::FromLayer(ui));
        // An interface element in a corner; everything else is the 3D view.
        Make("Panel", {100, 100}, ui);
        waypointButton = MakeButton("Waypoint", {700, 100});
        priorityButton = MakeButton("Priority", {700, 200});
        engine::GameObject* o = runtime.CreateGameObject("TaggingUI");
        o->SetLayer(ui);
        controls = o->AddComponent<TaggingModeMobileUI>();
        // The first enabling found no buttons to subscribe to. Switching the object off and on
        // runs OnEnable again once they are set.
        o->SetActive(false);
        controls->SetButtons(waypointButton, priorityButton);
        o->SetActive(true);
        hub.taggingMode = true;
        hub.waypoints = &waypoints;
        hub.tagManager = &tags;
        Step();
    }

    TwoStateButton* MakeButton(const std::string& name, engine::Vector2 at) {
        return Make<TwoStateButton>(name, at, ui);
    }

    // A tap whose lift comes `gap` seconds of real time after the previous frame.
    void Tap(engine::Vector2 at, double gap) {
        // With a gap of 0.1 the finger is down for a 0.01 s frame and lifts in one of 0.09 s. The
        // gap has to be larger than 0.01 to leave time for the second step.
        script.TouchDown(0, at);
        runtime.Step(0.01);
        script.TouchUp(0);
        runtime.Step(gap - 0.01);
        Step();  // the lifted touch leaves the list
    }

    mission_fakes::FakeHub hub;
    mission_fakes::FakeWaypoints waypoints;
    mission_fakes::FakeTagManager tags;
    TwoStateButton* waypointButton = nullptr;
    TwoStateButton* priorityButton = nullptr;
    TaggingModeMobileUI* controls = nullptr;
    const engine::Vector2 view{400, 400};
};

TEST_F(TaggingModeMobileUITest, TwoTapsWithinTheThresholdLeaveTaggingModeAndAThirdStartsANewCount) {
    Tap(view, 0.1);
    EXPECT_GT(controls->GetLastTapTime(), 0.0f);
    // The closing Step of the previous Tap adds 1/30 s between the lifts, so it is subtracted
    // here.
    Tap(view, 0.35 - 1.0 / 30);  // lifts 0.35 s apart
    EXPECT_FALSE(hub.taggingMode);
    EXPECT_EQ(hub.setTaggingModeCalls, 1);
    EXPECT_EQ(controls->GetLastTapTime(), -1.0f);

    hub.taggingMode = true;
    // This lift comes about 0.23 s after the last one and would complete a pair if the count had
    // not been reset to -1.
    Tap(view, 0.2);
    EXPECT_TRUE(hub.taggingMode) << "the third tap only starts a count";
    // The lift was seen one closing Step, 1/30 s, before the present time.
    EXPECT_NEAR(controls->GetLastTapTime(), engine::Time::RealtimeSinceStartup() - 1.0 / 30, 1e-4);
}

TEST_F(TaggingModeMobileUITest, TapsFurtherApartThanTheThresholdAreSingleTaps) {
    Tap(view, 0.1);
    const float first = controls->GetLastTapTime();
    // The lifts are about 0.53 s apart, over the 0.4 s threshold, so the second tap replaces the
    // first as the start of a count.
    Tap(view, 0.5);
    EXPECT_TRUE(hub.taggingMode);
    EXPECT_GT(controls->GetLastTapTime(), first);
}

TEST_F(TaggingModeMobileUITest, ASecondTapOnTheInterfaceKeepsTaggingModeButResetsTheCount) {
    Tap(view, 0.1);
    // This point lies on the panel, and the tap is quick enough to complete a pair, so only its
    // place keeps the mode on.
    Tap({100, 100}, 0.2);
    EXPECT_TRUE(hub.taggingMode);
    EXPECT_EQ(hub.setTaggingModeCalls, 0);
    EXPECT_EQ(controls->GetLastTapTime(), -1.0f);
}

TEST_F(TaggingModeMobileUITest, ADoubleTapOutsideTaggingModeChangesNothingButResetsTheCount) {
    hub.taggingMode = false;
    Tap(view, 0.1);
    // The pair is complete, but the hub is not in tagging mode, so SetTaggingMode is never called.
    Tap(view, 0.2);
    EXPECT_EQ(hub.setTaggingModeCalls, 0);
    EXPECT_EQ(controls->GetLastTapTime(), -1.0f);
}

TEST_F(TaggingModeMobileUITest, TapsAreNotCountedOverThePauseMenuWhileLoadingOrWithTwoFingers) {
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    engine::GameObject* system = runtime.CreateGameObject("System");
    system->AddComponent<InputLayerInterface>();
    auto* popups = system->AddComponent<OstervaineCommon::UIPopupManager>();
    engine::GameObject* menuTemplate = runtime.CreateGameObject("PauseMenu");
    menuTemplate->SetActive(false);
    menuTemplate->AddComponent<OstervaineCommon::UIPopUp>();
    menuTemplate->AddComponent<FakePauseMenu>();
    engine::GameObject* otherTemplate = runtime.CreateGameObject("OtherPopup");
    otherTemplate->SetActive(false);
    otherTemplate->AddComponent<OstervaineCommon::UIPopUp>();
    auto* loading = runtime.CreateGameObject("Loading")->AddComponent<LoadingIndicator>();
    ASSERT_EQ(LoadingIndicator::Instance(), loading);

    bool twoFingers = false;
    const Case cases[] = {
        {"pause menu", [&] { popups->DisplayPopup(*menuTemplate); }, [&] { popups->DismissCurrentPopup(); }},
        {"loading", [&] { loading->SetLoading(); }, [&] { loading->DoneLoading(); }},
        {"two fingers", [&] { twoFingers = true; }, [&] { twoFingers = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.block();
        Step();
        // The two lifts are about 0.14 s apart, so they would end tagging mode if they were
        // counted.
        for (int i = 0; i < 2; ++i) {
            script.TouchDown(0, view);
            if (twoFingers) script.TouchDown(1, {500, 500});
            runtime.Step(0.01);
            script.TouchUp(0);
            // Both fingers lift in the same frame, so the touch count does not pass through one on
            // the way.
            if (twoFingers) script.TouchUp(1);
            runtime.Step(0.1);
            Step();
        }
        EXPECT_TRUE(hub.taggingMode);
        // Still -1 means that not even the first tap was noted, which is stricter than the mode
        // staying on.
        EXPECT_EQ(controls->GetLastTapTime(), -1.0f);
        c.unblock();
        Step(10);
    }

    // Another popup than the pause menu does not stop the count.
    popups->DisplayPopup(*otherTemplate);
    // This popup's object has no PauseMenuPages component, so the pair below is counted.
    Step();
    Tap(view, 0.1);
    Tap(view, 0.2);
    EXPECT_FALSE(hub.taggingMode);
}

TEST_F(TaggingModeMobileUITest, TheButtonsShowOnlyInTaggingModeAndDriveTheWaypointAndPriorityTarget) {
    EXPECT_TRUE(waypointButton->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(priorityButton->GetGameObject().GetActiveSelf());

    waypointButton->DoOnClick();
    waypointButton->DoOnHold();
    waypointButton->DoOnHold();
    waypointButton->OnRelease.Invoke();
    // The fake logs the cancel flag by name: the click's false as "Cancel", the release's true as
    // "CancelIfIncomplete".
    EXPECT_EQ(waypoints.calls,
              (std::vector<std::string>{"Cancel", "CreateOrUpdate", "Tick", "Tick", "CancelIfIncomplete"}));
    priorityButton->DoOnClick();
    EXPECT_EQ(tags.priorityTriggers, 1);

    hub.taggingMode = false;
    // The buttons follow the mode in Update, so a frame has to pass before they change.
    Step();
    EXPECT_FALSE(waypointButton->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(priorityButton->GetGameObject().GetActiveSelf());
    hub.taggingMode = true;
    Step();
    EXPECT_TRUE(waypointButton->GetGameObject().GetActiveSelf());

    // Disabling removes the subscriptions, while the buttons themselves can still be clicked.
    controls->SetEnabled(false);
    waypoints.calls.clear();
    waypointButton->DoOnClick();
    priorityButton->DoOnClick();
    EXPECT_TRUE(waypoints.calls.empty());
    EXPECT_EQ(tags.priorityTriggers, 1);
}

TEST_F(TaggingModeMobileUITest, WithoutAWaypointManagerOrTagManagerTheButtonsDoNothing) {
    // The hub itself stays, so the clicks get past the hub check and meet the null managers.
    hub.waypoints = nullptr;
    hub.tagManager = nullptr;
    waypointButton->DoOnClick();
    waypointButton->DoOnHold();
    priorityButton->DoOnClick();
    EXPECT_EQ(tags.priorityTriggers, 0);
}

}  // namespace tagging_mobile_test
