// The pause menu at the shipped home base: the options button and the pad's Start open it over a
// stopped hub, and the return to the main menu saves the campaign first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/FreshCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frontend/pause/PauseMenuPopup.h"
#include "game/interface/buttons/TabDisplayButtons.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopupManager.h"

namespace {

class HomeBasePauseMenu : public FreshCampaignFixture {
protected:
    HomeBasePauseMenu() : FreshCampaignFixture("home-base-pause") {}

    void OpenBaseAfterCutscene() {
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        auto atArea = [] {
            BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
            BattleStationNavigation* navigation = BattleStationNavigation::Instance();
            return flow && !flow->GetCutscene() && navigation && navigation->GetCurrentArea();
        };
        for (int frame = 0; frame < 30 * 120 && !atArea(); ++frame) runtime->Step(c_frame);
        ASSERT_TRUE(atArea()) << *failure;
        Seconds(2.0f);
    }
    static PauseMenuPopup* Menu() {
        auto* popups = OstervaineCommon::UIPopupManager::Instance();
        OstervaineCommon::UIPopUp* popup = popups ? popups->ActivePopup() : nullptr;
        return popup ? popup->GetGameObject().GetComponent<PauseMenuPopup>() : nullptr;
    }
    static void Click(UISelectable* selectable) {
        ASSERT_NE(selectable, nullptr);
        selectable->DoOnClick();
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
};

TEST_F(HomeBasePauseMenu, TheOptionsButtonPausesTheHubAndTheReturnSavesTheCampaignBeforeTheMainMenu) {
    OpenBaseAfterCutscene();
    const std::filesystem::path slot = dataDir / SaveDataContainer::GetSlotFilename(0);
    ASSERT_TRUE(std::filesystem::exists(slot));
    const auto slotBefore = std::filesystem::last_write_time(slot);

    engine::GameObject* button = engine::GameObject::Find("OptionsButton");
    ASSERT_NE(button, nullptr);
    Click(button->GetComponent<UISelectable>());
    Seconds(0.5f);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    // Crew details belong to a mission: refused here, its tab stays where it was.
    Menu()->SetPage(PauseMenuPages::Page::CrewDetails);
    EXPECT_NE(Menu()->m_tabButtons->GetCurrentIndex(), static_cast<int32_t>(PauseMenuPages::Page::CrewDetails));

    Click(Menu()->m_returnToMainMenuButton.Get());
    ASSERT_TRUE(Menu()->m_confirmMainMenuHierarchy->GetActiveSelf());
    Click(Menu()->m_confirmReturnToMenu.Get());
    EXPECT_GT(std::filesystem::last_write_time(slot), slotBefore) << "the campaign is saved before leaving";
    for (int frame = 0; frame < 30 * 30 && !engine::GameObject::Find("MainMenu"); ++frame) runtime->Step(c_frame);
    ASSERT_NE(engine::GameObject::Find("MainMenu"), nullptr);
    Seconds(1.0f);
    EXPECT_EQ(BattleStationGameFlow::Instance(), nullptr) << "the hub is gone";
    EXPECT_GT(engine::Time::TimeScale(), 0.0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
