/*
 * Runs the popup manager in a real runtime and checks the order in which setup, show, request
 * callbacks and manager events happen. The fixture builds inactive templates, and requests whose
 * callbacks write to one shared log; recording popups and the manager's events write to the same
 * log, so their relative order can be compared. A test acts, optionally steps frames of a
 * thirtieth of a second, and takes the log, which also empties it for the next check. Later tests
 * cover confirmation handlers, the lock controllers, and dismissal by button, application pause
 * and timer.
 */
#include "game/interface/popups/UIPopupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/frame/activation/AnimationActivator.h"
#include "game/interface/popups/DismissPopupAfterDelay.h"
#include "game/interface/popups/DismissablePopup.h"
#include "game/interface/popups/PopupLockColliderController.h"
#include "game/interface/popups/PopupLockLayerController.h"
#include "game/frame/testing/TestFields.h"
#include "game/interface/popups/UIConfirmationPopup.h"
#include "game/interface/input/InputLayerInterface.h"
#include "game/interface/interaction/UISelectable.h"

namespace popup_test {

using namespace OstervaineCommon;

// Popup copies and callbacks hold no reference to the fixture, so they reach its log through this
// pointer. The fixture sets it on construction and clears it on destruction.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

// Notes the setup and show of each copy by its object's name.
class RecordingPopup : public UIPopUp {
public:
    void SetupPopup(std::shared_ptr<UIPopupData> data) override {
        // Noted before the base call, so that whatever the base setup triggers is logged after
        // this line.
        Note(GetGameObject().GetName() + ".Setup");
        UIPopUp::SetupPopup(std::move(data));
    }
    void ShowPopup() override {
        // Noted first here too: a callback fired from inside the base show then lands after the
        // Show line, as the expected lists require.
        Note(GetGameObject().GetName() + ".Show");
        UIPopUp::ShowPopup();
    }
};
VX_REGISTER_COMPONENT(RecordingPopup);

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        g_log = &log;
        runtime.SetContent(&content);
        engine::GameObject* system = runtime.CreateGameObject("System");
        system->AddComponent<UpdateList>();
        layers = system->AddComponent<InputLayerInterface>();
        manager = system->AddComponent<UIPopupManager>();
        parent = runtime.CreateGameObject("PopupParent");
        // Placed away from the origin on purpose. A copy left at the world origin would have a
        // local z of 10, so the test for a zero local position can tell the two apart.
        parent->GetTransform().SetPosition({0, 0, -10});
        manager->SetPopupParent(&parent->GetTransform());
        manager->PopupWasShown.Subscribe([](UIPopUp* p) { Note("manager.Shown " + NameOf(p)); });
        manager->PopupWasDismissed.Subscribe([](UIPopUp* p) { Note("manager.Dismissed " + NameOf(p)); });
        clip.SetName("PopupMove");
        // At a thirtieth of a second per frame this is six frames, so the eight-frame steps in the
        // animation test run past its end.
        clip.SetLength(0.2f);
    }
    // Accepts null because the lock controller test raises the manager's events without a popup.
    static std::string NameOf(UIPopUp* p) { return p ? p->GetGameObject().GetName() : "(none)"; }
    ~PopupTest() override {
        // The log is declared after the runtime and so is destroyed before it. Clearing the
        // pointer makes Note drop anything written while the runtime is torn down, instead of
        // writing to a dead vector.
        g_log = nullptr;
        // The time scale is shared by the whole process, so a test that stops time must not leave
        // it stopped for the next one.
        engine::Time::SetTimeScale(1.0);
    }

    // An inactive template: a root with a (recording) popup and, optionally, an animated activator.
    template <class T = RecordingPopup>
    engine::GameObject* MakeTemplate(const std::string& name, bool animated = false) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        // Switched off before the popup component is added, so the template itself is not live
        // while it is being built; the manager activates copies.
        o->SetActive(false);
        o->AddComponent<T>();
        // This is the template's first child, and tests find the matching button of a copy with
        // GetChild(0).
        runtime.CreateGameObject("Button", nullptr, o)->AddComponent<engine::BoxCollider>();
        if (animated) {
            o->AddComponent<engine::ClipPlayer>();
            o->AddComponent<Common::AnimationActivator>()->SetClips(&clip, nullptr, &clip);
        }
        return o;
    }

    // A request that notes each of its callbacks.
    static std::shared_ptr<UIPopupData> Request(const std::string& name) {
        auto data = std::make_shared<UIPopupData>();
        // The name is captured by value because the callbacks run after this function has
        // returned, in some tests several frames later.
        data->PopupStartCallback = [name](UIPopUp*) { Note(name + ".StartCallback"); };
        data->PopupShownCallback = [name](UIPopUp*) { Note(name + ".ShownCallback"); };
        data->PopupWillBeDismissedCallback = [name](UIPopUp*) { Note(name + ".WillBeDismissedCallback"); };
        data->PopupDismissedCallback = [name](UIPopUp*) { Note(name + ".DismissedCallback"); };
        return data;
    }

    // Swapping leaves the log empty, so the next check sees just the lines added since. Tests also
    // call it without using the result, to throw away the lines of their preparation.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 30);
    }

    // Declared before the runtime, which is given its address, so that it is destroyed after the
    // runtime.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    std::vector<std::string> log;
    UIPopupManager* manager = nullptr;
    InputLayerInterface* layers = nullptr;
    engine::GameObject* parent = nullptr;
    engine::AnimationClip clip;
};

TEST_F(PopupTest, WithoutAnActivatorShownComesBeforeStart) {
    engine::GameObject* a = MakeTemplate("A");
    // With no animation to wait for, the whole show finishes inside this call; no frame is stepped
    // before the log is compared.
    UIPopUp* copy = manager->DisplayPopup(*a, Request("A"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(&copy->GetGameObject(), a);
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), engine::Vector3());
    // Displaying works on a copy: the template stays inactive and can be displayed again, while
    // the copy's data points back to it.
    EXPECT_FALSE(a->GetActiveSelf());
    EXPECT_TRUE(copy->GetGameObject().GetActiveSelf());
    EXPECT_EQ(copy->GetData()->PrefabObject.Get(), a);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"A.Setup", "A.Show", "A.ShownCallback", "A.StartCallback", "manager.Shown A"}));
    EXPECT_EQ(manager->ActivePopup(), copy);
}

TEST_F(PopupTest, TheSecondPopupWaitsAndShowsInsideTheFirstsDismissal) {
    engine::GameObject* a = MakeTemplate("A");
    engine::GameObject* b = MakeTemplate("B");
    UIPopUp* first = manager->DisplayPopup(*a, Request("A"));
    UIPopUp* second = manager->DisplayPopup(*b, Request("B"));
    // The waiting copy already exists but is inactive. Its setup and show run when its turn comes,
    // inside the first popup's dismissal below.
    EXPECT_FALSE(second->GetGameObject().GetActiveSelf());
    // The popup on screen is not counted: two were requested, one shows and one is queued.
    EXPECT_EQ(manager->GetQueuedCount(), 1u);
    TakeLog();

    manager->DismissCurrentPopup();
    // The dismissed popup's own callback comes after the next popup's setup, show and report.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.WillBeDismissedCallback", "manager.Dismissed A", "B.Setup",
                                                   "B.Show", "B.ShownCallback", "B.StartCallback", "manager.Shown B",
                                                   "A.DismissedCallback"}));
    EXPECT_EQ(manager->ActivePopup(), second);
    // The dismissed copy is gone at the end of the frame, not before.
    EXPECT_NE(first, nullptr);
    // The raw pointer cannot reveal that its object has been destroyed, whereas the handle turns
    // empty when that happens.
    engine::Handle<UIPopUp> gone(first);
    EXPECT_TRUE(gone);
    Step();
    EXPECT_FALSE(gone);
    manager->DismissCurrentPopup();
    EXPECT_FALSE(manager->IsCurrentlyShowingPopup());
    // Nothing showing: nothing happens.
    TakeLog();
    manager->DismissCurrentPopup();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PopupTest, APopupAddedToTheFrontShowsNext) {
    engine::GameObject* a = MakeTemplate("A");
    engine::GameObject* b = MakeTemplate("B");
    engine::GameObject* c = MakeTemplate("C");
    engine::GameObject* urgent = MakeTemplate("Urgent");
    manager->DisplayPopup(*a);
    manager->DisplayPopup(*b);
    manager->DisplayPopup(*c);
    // The front of the queue is behind the popup already showing, so A is not interrupted and
    // Urgent merely overtakes B and C.
    manager->AddPopupToFrontOfQueue(*urgent);
    EXPECT_EQ(manager->ActivePopup()->GetGameObject().GetName(), "A");
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        // The name is read before the dismissal, because the next popup becomes current within
        // that call. That is also why the loop needs no frame steps.
        order.push_back(manager->ActivePopup()->GetGameObject().GetName());
        manager->DismissCurrentPopup();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "Urgent", "B", "C"}));
}

TEST_F(PopupTest, WithAnActivatorShownComesWhenTheAnimationEndsAndTheQueueWaitsForTheHide) {
    engine::GameObject* a = MakeTemplate("A", true);
    engine::GameObject* b = MakeTemplate("B");
    manager->DisplayPopup(*a, Request("A"));
    // The start callback and the manager's event do not wait for the animation; the shown callback
    // is the one missing from this list.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.Setup", "A.Show", "A.StartCallback", "manager.Shown A"}));
    // Eight frames are about 0.27 seconds, more than the 0.2 seconds of the clip.
    Step(8);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.ShownCallback"}));

    manager->DisplayPopup(*b, Request("B"));
    manager->DismissCurrentPopup();
    // The warning callback comes at once, but the manager's event, the next popup and the
    // dismissed callback wait until the hide animation has ended.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.WillBeDismissedCallback"}));
    // During the hide the popup is still current and the queue waits.
    EXPECT_TRUE(manager->IsCurrentlyShowingPopup());
    EXPECT_EQ(manager->ActivePopup()->GetGameObject().GetName(), "A");
    Step(8);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"manager.Dismissed A", "B.Setup", "B.Show", "B.ShownCallback",
                                                   "B.StartCallback", "manager.Shown B", "A.DismissedCallback"}));
}

TEST_F(PopupTest, ATemplateWithoutAPopupIsIgnored) {
    engine::GameObject* plain = runtime.CreateGameObject("Plain");
    EXPECT_EQ(manager->DisplayPopup(*plain), nullptr);
    // No copy of the rejected template may be left behind under the popup parent.
    EXPECT_EQ(parent->GetChildCount(), 0u);
    EXPECT_FALSE(manager->IsCurrentlyShowingPopup());
}

TEST_F(PopupTest, AQueuedPopupDismissedBeforeItsTurnLeavesTheQueueAndASecondDismissalIsIgnored) {
    engine::GameObject* a = MakeTemplate("A");
    engine::GameObject* b = MakeTemplate("B");
    engine::GameObject* c = MakeTemplate("C");
    UIPopUp* first = manager->DisplayPopup(*a, Request("A"));
    UIPopUp* waiting = manager->DisplayPopup(*b, Request("B"));
    manager->DisplayPopup(*c, Request("C"));
    TakeLog();
    waiting->DismissPopup();
    EXPECT_EQ(manager->ActivePopup(), first);
    // B and C were queued, so removing B leaves one. A keeps showing, since dismissing a waiting
    // popup must not touch the current one.
    EXPECT_EQ(manager->GetQueuedCount(), 1u);
    TakeLog();

    // Two close buttons on one click: the popup is dismissed once and C shows, not lost.
    first->DismissPopup();
    // The pointer is still valid because a dismissed copy lives until the end of the frame. By now
    // C is current, so a second dismissal that went through would close C instead.
    first->DismissPopup();
    const auto lines = TakeLog();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "manager.Dismissed A"), 1);
    ASSERT_NE(manager->ActivePopup(), nullptr);
    EXPECT_EQ(manager->ActivePopup()->GetGameObject().GetName(), "C");
    EXPECT_TRUE(manager->ActivePopup()->GetGameObject().GetActiveSelf());
}

TEST_F(PopupTest, AConfirmationDismissesBeforeItsHandlerRuns) {
    engine::GameObject* question = MakeTemplate<UIConfirmationPopup>("Question");
    engine::GameObject* next = MakeTemplate("Next");
    auto data = std::make_shared<UIConfirmationPopupData>(
        [](UIPopUp*) {
            Note("confirmed, current " + UIPopupManager::Instance()->ActivePopup()->GetGameObject().GetName());
        },
        [](UIPopUp*) { Note("cancelled"); });
    // The cast holds because the copy comes from a template whose popup component is of this type.
    auto* popup = static_cast<UIConfirmationPopup*>(manager->DisplayPopup(*question, data));
    // Shown without a request, so it adds no callback lines to the log, just setup, show and the
    // manager's event.
    manager->DisplayPopup(*next);
    TakeLog();
    popup->DoConfirm();
    // The handler's line comes last and names Next: a confirm handler already finds the following
    // popup current, so it must not dismiss the current popup expecting to close its own question.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"manager.Dismissed Question", "Next.Setup", "Next.Show",
                                                   "manager.Shown Next", "confirmed, current Next"}));
}

TEST_F(PopupTest, LockControllersHoldOneRequestPerColliderAndLayer) {
    engine::GameObject* screen = runtime.CreateGameObject("Screen");
    auto* collider = runtime.CreateGameObject("Button", nullptr, screen)->AddComponent<engine::BoxCollider>();
    InputLayerInterface::InputLayer layer;
    layer.LayerID = "Menu";
    layers->SetInputLayers({layer});
    auto* colliderLock = screen->AddComponent<PopupLockColliderController>();
    auto* layerLock = screen->AddComponent<PopupLockLayerController>();
    layerLock->SetInputLayers({"Menu"});

    manager->PopupWasShown.Invoke(nullptr);
    // The second showing must not add to the counts. They stay at 1, so the single dismissal below
    // brings them to 0 and unlocks the screen; a count of 2 would leave it locked.
    manager->PopupWasShown.Invoke(nullptr);
    EXPECT_EQ(layers->GetColliderCount(*collider), 1);
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_EQ(layers->GetLayerStates().at("Menu"), 1);
    EXPECT_TRUE(colliderLock->IsLocked());

    manager->PopupWasDismissed.Invoke(nullptr);
    EXPECT_EQ(layers->GetColliderCount(*collider), 0);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_EQ(layers->GetLayerStates().at("Menu"), 0);

    // A real popup locks the screen from its showing to its dismissal; its own colliders stay on.
    engine::GameObject* a = MakeTemplate("A");
    UIPopUp* copy = manager->DisplayPopup(*a);
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_TRUE(copy->GetGameObject().GetChild(0)->GetComponent<engine::BoxCollider>()->IsEnabled());
    manager->DismissCurrentPopup();
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_FALSE(layerLock->IsLocked());
}

TEST_F(PopupTest, APopupCanLockItsOwnInput) {
    UIPopUp* copy = manager->DisplayPopup(*MakeTemplate("A"));
    // Taken from the copy, not the template, as the copy is what the player presses and what the
    // lock acts on.
    auto* button = copy->GetGameObject().GetChild(0)->GetComponent<engine::BoxCollider>();
    manager->LockCurrentPopupInput(true);
    EXPECT_FALSE(button->IsEnabled());
    manager->LockCurrentPopupInput(false);
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(PopupTest, CloseButtonsAndTimersDismiss) {
    // A close button wired twice (the popup's own and a dismissable companion) dismisses once.
    engine::GameObject* a = MakeTemplate("A");
    auto* close = a->GetChild(0)->AddComponent<UISelectable>();
    a->GetComponent<RecordingPopup>()->SetDismissSelectables(close, nullptr);
    a->AddComponent<DismissablePopup>();
    UIPopUp* copy = manager->DisplayPopup(*a);
    Step();
    // The click goes to the copy's button; the selectable added above belongs to the template,
    // which stays inactive.
    copy->GetGameObject().GetChild(0)->GetComponent<UISelectable>()->DoOnClick();
    EXPECT_FALSE(manager->IsCurrentlyShowingPopup());

    // Sent to the background, a popup that asks for it is dismissed.
    engine::GameObject* paused = MakeTemplate("Paused");
    TestFields fields;
    ASSERT_EQ(fields.Apply(*paused->AddComponent<DismissablePopup>(), {{"m_dismissOnAppClose", true}}), "");
    manager->DisplayPopup(*paused);
    runtime.SendApplicationPause(true);
    EXPECT_FALSE(manager->IsCurrentlyShowingPopup());

    // A timed popup: one second of game time, standing still while time is stopped.
    engine::GameObject* timed = MakeTemplate("Timed");
    timed->AddComponent<DismissPopupAfterDelay>()->SetUp(timed->GetComponent<RecordingPopup>(), 1.0f);
    manager->DisplayPopup(*timed);
    engine::Time::SetTimeScale(0.0);
    // Sixty frames would be two seconds, twice the delay, if time were running.
    Step(60);
    EXPECT_TRUE(manager->IsCurrentlyShowingPopup());
    engine::Time::SetTimeScale(1.0);
    // Thirty-two frames are about 1.07 seconds, just past the delay of one second. The stopped
    // frames before must not have counted.
    Step(32);
    EXPECT_FALSE(manager->IsCurrentlyShowingPopup());
}

}  // namespace popup_test
