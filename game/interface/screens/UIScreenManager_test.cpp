/*
 * Checks the screen manager against three pages, Home, Options and Credits, each with one button
 * collider below it. The fixture builds the manager and its list; the tests then ask for pages and
 * mostly compare the on/off pattern in list order. The last two cover the animated change and the
 * collider switch of a single page.
 */
#include "game/interface/screens/UIScreenManager.h"

#include "engine/model/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "game/frame/activation/AnimationActivator.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

class UIScreenManagerTest : public WidgetFixture {
protected:
    void SetUp() override {
        engine::GameObject* root = runtime.CreateGameObject("Screens");
        // The batch holds back the manager's Awake until SetScreens has filled the list; otherwise
        // Awake would find it empty and the pages would start out showing.
        runtime.BeginCreationBatch();
        managerObject = runtime.CreateGameObject("ScreenManager");
        manager = managerObject->AddComponent<UIScreenManager>();
        for (const char* name : {"Home", "Options", "Credits"}) screens.push_back(MakeScreen(name, root));
        manager->SetScreens(screens);
        runtime.EndCreationBatch();
    }
    UIScreen* MakeScreen(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        auto* screen = o->AddComponent<UIScreen>();
        // The button becomes child 0 of its page, which later tests rely on when they fetch its
        // collider.
        runtime.CreateGameObject("Button", nullptr, o)->AddComponent<engine::BoxCollider>();
        return screen;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // Reads each page's own flag, not the hierarchy's, so a switched-off parent does not
        // change the pattern.
        for (UIScreen* s : screens) shown.push_back(s->GetGameObject().GetActiveSelf());
        return shown;
    }
    engine::GameObject* managerObject = nullptr;
    UIScreenManager* manager = nullptr;
    std::vector<UIScreen*> screens;
};

TEST_F(UIScreenManagerTest, ShowScreenByNameShowsThatPageAndHidesTheOthers) {
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "no page shows until one is asked for";
    EXPECT_EQ(manager->ShowScreen("Options"), &screens[1]->GetGameObject());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(manager->IsScreenActive("Options"));
    EXPECT_EQ(manager->ShowScreen(*screens[0]), &screens[0]->GetGameObject());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // An unknown name still hides the page that was showing: Home goes from on to off.
    EXPECT_EQ(manager->ShowScreen("Nowhere"), nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    manager->ShowScreen("Credits");
    manager->ShowNoScreen();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(UIScreenManagerTest, PagesOfOneNameShowTogetherAndTheLaterAnswers) {
    // After the rename pages 1 and 2 both match; the manager overwrites its result at each match,
    // so page 2 is the answer.
    screens[2]->GetGameObject().SetName("Options");
    EXPECT_EQ(manager->ShowScreen("Options"), &screens[2]->GetGameObject());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
}

TEST_F(UIScreenManagerTest, APageUnderAnInactiveParentIsNotActive) {
    manager->ShowScreen("Home");
    // Home keeps its own flag on; the hierarchy check is what makes the answer false.
    screens[0]->GetTransform().GetParent()->GetGameObject().SetActive(false);
    EXPECT_FALSE(manager->IsScreenActive(*screens[0]));
}

TEST_F(UIScreenManagerTest, AnimatedPagesPlayTheirHideAndShow) {
    engine::AnimationClip show, hide;
    show.SetName("Show");
    hide.SetName("Hide");
    show.SetLength(0.2f);
    hide.SetLength(0.2f);
    for (UIScreen* screen : screens) {
        screen->GetGameObject().AddComponent<engine::ClipPlayer>();
        screen->GetGameObject().AddComponent<Common::AnimationActivator>()->SetClips(&show, nullptr, &hide);
    }
    manager->ShowScreen("Home");
    // Lets Home's 0.2 second show finish, so the next change starts from a page at rest.
    Step(10);
    manager->ShowScreen("Options");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false})) << "Home plays its hide";
    EXPECT_TRUE(manager->IsScreenActive("Options"));
    EXPECT_FALSE(screens[0]->GetGameObject().GetChild(0)->GetComponent<engine::BoxCollider>()->IsEnabled())
        << "a leaving page takes no touches";
    Step(10);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(UIScreenManagerTest, EnableCollidersReachesOnlyActiveObjects) {
    manager->ShowScreen("Home");
    // Added after Home is shown and then switched off by itself, so the page is active and this
    // one child must be skipped.
    engine::GameObject* hidden = runtime.CreateGameObject("Hidden", nullptr, &screens[0]->GetGameObject());
    auto* hiddenCollider = hidden->AddComponent<engine::BoxCollider>();
    hidden->SetActive(false);
    screens[0]->EnableColliders(false);
    EXPECT_FALSE(screens[0]->GetGameObject().GetChild(0)->GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_TRUE(hiddenCollider->IsEnabled());
}

}  // namespace
}  // namespace interface_test
