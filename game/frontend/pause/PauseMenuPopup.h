// The pause menu: one popup with the options, controls, crew details (only while a mission runs)
// and how-to-play tabs. Game time stops while it shows; the options are written into the system
// data as they change and the system file once, on dismissal, when something changed. It also
// offers the return to the main menu, after a confirmation: from the home base the campaign is
// saved first; from a mission it is not, so the slot keeps what was written when the mission began.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/screens/PauseMenuPages.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace OstervaineCommon {
class UIPopUp;
}
class HowToPlayPage;
class LayoutGrid;
class PauseMenuCrewDetailsDisplay;
class TabDisplayButtons;
class TextSetter;
class UIInteractionFilterHookToEvent;
class UISelectable;

class PauseMenuPopup : public engine::Component, public PauseMenuPages {
public:
    static constexpr const char* c_mainMenuScene = "MainMenu";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetPage(Page page) override;
    void SetHowToPlayStartPage(const std::string& jumpRef) override;
    // The jump reference the how-to-play tab was last asked to open at ("" for its first page).
    const std::string& GetHowToPlayStartPage() const { return m_howToPlayStartRef; }
    HowToPlayPage* GetHowToPlayPage() const;
    void Resume();
    void ReturnToMainMenu();
    void CancelReturnToMainMenu();
    void DoReturnToMainMenu();

    // Whether the scene runs a mission: its mission manager has a current mission.
    static bool IsMissionRunning();

    engine::Handle<UIInteractionFilterHookToEvent> m_eventHookForStartButton;
    engine::Handle<UIInteractionFilterHookToEvent> m_eventHookForBackButton;
    engine::Handle<OstervaineCommon::UIPopUp> m_popup;
    engine::Handle<UISelectable> m_resumeButton;
    engine::Handle<UISelectable> m_returnToMainMenuButton;
    engine::Handle<engine::GameObject> m_crewDetailsButton;
    engine::Handle<PauseMenuCrewDetailsDisplay> m_crewDetailsDisplay;
    // The crew page's figure, made under its node when the popup is created (optional).
    engine::Template* m_crewmanGraphicsTemplate = nullptr;
    engine::Handle<engine::GameObject> m_crewmanGraphicsHierarchy;
    engine::Handle<TabDisplayButtons> m_tabButtons;
    engine::Handle<HowToPlayPage> m_howToPlay;
    engine::Handle<LayoutGrid> m_layout;
    engine::Handle<TextSetter> m_quitText;
    std::string m_quitAtBase;
    std::string m_quitInGame;
    engine::Handle<engine::GameObject> m_confirmMainMenuHierarchy;
    // The confirmation's question: from a mission it warns that the mission's progress is lost.
    engine::Handle<TextSetter> m_confirmMessage;
    std::string m_confirmAtBase;
    std::string m_confirmInGame;
    engine::Handle<UISelectable> m_confirmReturnToMenu;
    engine::Handle<UISelectable> m_cancelReturnToMenu;

private:
    void CreateCrewFigure();
    void OnShowPopup();
    void OnDismissPopup();

    std::string m_howToPlayStartRef;
    bool m_isPausing = false;
    engine::SubscriptionId m_startSubscription = 0;
    engine::SubscriptionId m_dismissSubscription = 0;
    std::vector<std::pair<engine::Handle<engine::Component>, engine::SubscriptionId>> m_actions;
};
