// The main menu's page: Play (a new game), Play skipping the tutorial, Continue (shown only while a
// slot of the current mode holds a save), language, change profile, the two campaign buttons and
// the completed game's one-time challenge popup. Options, Credits and Quit link on their own.
#pragma once

#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class LayoutGrid;
class MainMenuSetUpEnvironment;
class SlotSelectScreen;
class UIScreen;
class UISelectable;

class MainMenuMainScreen : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void NewGame();
    void NewGameSkipTutorial();
    void Load();
    void ChangeLanguage();
    void ChangeProfile();
    void SelectMainCampaign();
    void SelectFirstDLC();
    // Whether any slot of the current mode holds a save.
    static bool AnySlotOccupied();

    engine::Handle<UISelectable> m_newGameButton;
    engine::Handle<UISelectable> m_newGameSkipTutorialButton;
    engine::Handle<UISelectable> m_loadButton;
    engine::Handle<UISelectable> m_languageButton;
    engine::Handle<UISelectable> m_changeProfileButton;
    engine::Handle<UISelectable> m_mainCampaignButton;
    engine::Handle<UISelectable> m_dlcPack01Button;
    engine::Handle<UISelectable> m_displaySettingsButton;
    engine::Handle<SlotSelectScreen> m_slotSelect;
    engine::Handle<UIScreen> m_slotSelectScreen;
    engine::Handle<UIScreen> m_changeLanguageScreenWide;
    engine::Handle<engine::GameObject> m_mainLogo;
    engine::Handle<engine::GameObject> m_mainIsSelected;
    engine::Handle<engine::GameObject> m_dlcPack01Selected;
    engine::Handle<LayoutGrid> m_layout;
    engine::Handle<MainMenuSetUpEnvironment> m_setUpEnvironment;

private:
    void Connect();
    void RefreshButtons();
    void RefreshMarkers();
    void ChangeCampaign();
    void ShowSlotScreen(bool loading, bool skipTutorial);

    bool m_connected = false;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_subscriptions;
};
