/*
 * Runs the mobile mission buttons against a fake hub and fake speed controls. The fixture makes
 * one object per button, hands the buttons to the component and then activates it. Tests either
 * set fields on the hub, step a frame and read which buttons are active, or click a button and
 * read what the fakes recorded. The settings test adds a popup manager and a menu template, and
 * learns the chosen page through a global pointer.
 */
#include "game/interface/mission/MobileSpeedControlUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplateData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/input/InputLayerInterface.h"
#include "game/interface/testing/MissionSeamFakes.h"
#include "game/interface/screens/PauseMenuPages.h"
#include "game/interface/buttons/TwoStateButton.h"

namespace mobile_speed_test {

// The pause menu's page choice, noted where the test can read it.
std::vector<PauseMenuPages::Page>* g_pages = nullptr;
// The popup manager creates this from a template, so the test cannot hand it a vector directly; it
// reports through g_pages and stays silent while that is null.
class PageRecordingPauseMenu : public engine::Component, public PauseMenuPages {
public:
    void SetPage(Page page) override {
        if (g_pages) g_pages->push_back(page);
    }
};
VX_REGISTER_COMPONENT(PageRecordingPauseMenu);

class MobileSpeedControlUITest : public ::testing::Test {
protected:
    MobileSpeedControlUITest() {
        runtime.SetContent(&content);
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        slow = Button("Slow");
        fast = Button("Fast");
        fastOff = Button("FastDisabled");
        settings = Button("Settings");
        tagging = Button("Tagging");
        taggingOff = Button("TaggingDisabled");
        engine::GameObject* o = runtime.CreateGameObject("MobileButtons");
        // The object is inactive while the component is added, so the buttons are in place before
        // activation.
        o->SetActive(false);
        ui = o->AddComponent<MobileSpeedControlUI>();
        ui->SetButtons(slow, fast, fastOff, settings, tagging, taggingOff);
        o->SetActive(true);
    }
    // g_pages points at a vector local to a test body, which is gone by the time the fixture is
    // destroyed.
    ~MobileSpeedControlUITest() override { g_pages = nullptr; }

    TwoStateButton* Button(const std::string& name) {
        return runtime.CreateGameObject(name)->AddComponent<TwoStateButton>();
    }
    static bool Shown(const TwoStateButton* b) { return b->GetGameObject().GetActiveSelf(); }
    void Step() { runtime.Step(1.0 / 30); }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    mission_fakes::FakeHub hub;
    mission_fakes::FakeSpeedControls speed;
    TwoStateButton *slow, *fast, *fastOff, *settings, *tagging, *taggingOff;
    MobileSpeedControlUI* ui = nullptr;
};

TEST_F(MobileSpeedControlUITest, EachButtonShowsOrItsDisabledTwinAsTheHubAllows) {
    struct Case {
        const char* name;
        int blocks;
        bool cinematic;
        int locks;
        bool taggingMode;
        bool fast, fastOff, tagging, taggingOff;
    };
    // The fast forward pair depends on blocks and cinematics, the tagging pair on locks and the
    // mode. With one lock the tagging twin shows, but in tagging mode both tagging buttons are
    // hidden, even with two locks.
    const Case cases[] = {
        {"free", 0, false, 0, false, true, false, true, false},
        {"control blocked", 1, false, 0, false, false, true, true, false},
        {"two blocks", 2, false, 0, false, false, true, true, false},
        {"cinematic", 0, true, 0, false, false, true, true, false},
        {"tagging locked", 0, false, 1, false, true, false, false, true},
        {"in tagging mode", 0, false, 0, true, true, false, false, false},
        {"in tagging mode, locked", 0, false, 2, true, true, false, false, false},
    };
    // The rows share one fixture, so each also tests the change from the row before: "tagging
    // locked" has to bring fast forward back after "cinematic" hid it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub.blockRequests = c.blocks;
        hub.cinematic = c.cinematic;
        hub.lockRequests = c.locks;
        hub.taggingMode = c.taggingMode;
        Step();
        EXPECT_EQ(Shown(fast), c.fast);
        EXPECT_EQ(Shown(fastOff), c.fastOff);
        EXPECT_EQ(Shown(tagging), c.tagging);
        EXPECT_EQ(Shown(taggingOff), c.taggingOff);
        EXPECT_TRUE(Shown(slow));
    }
}

TEST_F(MobileSpeedControlUITest, WithoutAHubTheButtonsStayAsTheSceneSetThemAndTaggingClicksDoNothing) {
    // With no finder the hub cannot be reached, although it exists and its block and lock would
    // otherwise hide two of the buttons.
    const MissionInputState::Finder previous = MissionInputState::SetFinder(nullptr);
    hub.blockRequests = 1;
    hub.lockRequests = 1;
    Step();
    for (const TwoStateButton* b : {fast, fastOff, tagging, taggingOff}) EXPECT_TRUE(Shown(b));
    tagging->DoOnClick();
    EXPECT_FALSE(hub.taggingMode);
    // The finder is static state, so the previous one is put back for whatever runs next.
    MissionInputState::SetFinder(previous);
}

TEST_F(MobileSpeedControlUITest, ClicksGoToTheSpeedControlsAndTheHubUntilTheButtonsGo) {
    slow->DoOnClick();
    fast->DoOnClick();
    tagging->DoOnClick();
    EXPECT_EQ(speed.calls, (std::vector<std::string>{"SlowHeld", "FastForwardPressed"}));
    EXPECT_TRUE(hub.taggingMode);
    tagging->DoOnClick();
    EXPECT_FALSE(hub.taggingMode);

    // Only the component's object is destroyed. The buttons are objects of their own and can still
    // be clicked, which shows whether their subscriptions were removed. Tagging mode is off at
    // this point, so a leftover subscription would turn it on.
    runtime.DestroyImmediate(&ui->GetGameObject());
    slow->DoOnClick();
    fast->DoOnClick();
    tagging->DoOnClick();
    EXPECT_EQ(speed.calls.size(), 2u);
    EXPECT_FALSE(hub.taggingMode);
}

TEST_F(MobileSpeedControlUITest, SettingsOpensThePauseMenuAtItsOptionsPage) {
    std::vector<PauseMenuPages::Page> pages;
    g_pages = &pages;
    engine::GameObject* system = runtime.CreateGameObject("System");
    system->AddComponent<InputLayerInterface>();
    auto* popups = system->AddComponent<OstervaineCommon::UIPopupManager>();
    engine::Template pauseMenu;
    pauseMenu.GetMutableData().root = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "PauseMenu", "active": false,
        "components": [{"type": "UIPopUp"}, {"type": "PageRecordingPauseMenu"}]})"));
    // The component keeps a plain pointer to the template, so the template has to live until the
    // click below.
    ui->SetPauseMenuPopup(&pauseMenu);

    settings->DoOnClick();
    // This has to be an ASSERT, since the next line dereferences the popup.
    ASSERT_NE(popups->ActivePopup(), nullptr);
    EXPECT_EQ(popups->ActivePopup()->GetGameObject().GetName(), "PauseMenu");
    EXPECT_EQ(pages, (std::vector<PauseMenuPages::Page>{PauseMenuPages::Page::Options}));
}

}  // namespace mobile_speed_test
