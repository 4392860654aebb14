// The comms station's panel: whether something can be scanned or a scan runs; the hacking of the
// object in range (start the connection, key the code in symbol by symbol, watch the transmission
// and its result); the codes the crew knows or the ones the target shows; the current area's name
// with the sector map behind a button; and the officer's six skills.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/control/panels/StationPanel.h"
#include "game/control/panels/StationPanelSwipe.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"
#include "game/ship/comms/CommsStation.h"

class CrewSkillAbilityBool;
class HackCodeDisplay;
class IProgressBar;
class LockableSkillRechargeButton;
class SetActiveWrapper;
class TextSetter;
class UISelectable;
namespace engine {
class GameObject;
class Template;
}  // namespace engine

class CommsStationPanel : public StationPanel {
public:
    using HackStatus = CommsStation::CurrentHackStatus;
    using HackMessage = CommsStation::HackCompleteMessage;

    // What the station answers this frame about hacking.
    struct HackFacts {
        bool autoHackRunning = false;
        bool inRange = false;
        HackStatus status = HackStatus::NotStarted;
        HackMessage message = HackMessage::Off;
        int enteredSymbols = 0;
    };
    // What the status view shows for them; an empty value leaves that part as it was.
    struct HackView {
        bool preStart = true;
        bool writeTargetName = false;
        bool startEnabled = false;
        bool turnOffWhileAutohacking = true;
        std::optional<bool> autoHackInProgress;
        std::optional<bool> noTarget, targetAvailable;
        std::optional<bool> enterCode, codeEntering, initialising, transmitting;
        std::optional<bool> codeAccepted, codeRejected, hackSuccess, connectionLost;
        std::optional<bool> keypad;
        bool initialisingBar = false;  // the connection's bar and time follow the hack timer
        bool transmittingBar = false;  // the transmission's bar and time follow the hack timer
        bool echoEnteredCode = false;  // the entered-code display shows the current code
        bool echoJustEntered = false;  // every just-entered display shows the current code
    };
    // Which of the codes area's three contents shows.
    enum class CodesView : int { Saved = 0, Received = 1, CheckObject = 2 };

    static HackView ChooseHackView(const HackFacts& facts);
    static CodesView ChooseCodesView(const HackFacts& facts, bool sourceDisplaysCodes, bool sourceSavedOrGiven);
    // Whole seconds shown for a timer: the nearest, ties to even.
    static int WholeSeconds(float seconds);

    CommsStationPanel();
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void ShowMap();
    // The friendly fighters without the skill button; nothing in the panel calls it.
    void CallInFriendlyFighters();
    void RefreshScanInfo();
    void RefreshHackInfo();
    void RefreshSectorName();
    CommsStation* GetCommsStation() const;

    engine::Handle<LockableSkillRechargeButton> m_autoTagButton;
    engine::Handle<LockableSkillRechargeButton> m_callInFightersButton;
    engine::Handle<LockableSkillRechargeButton> m_callInCruiserButton;
    engine::Handle<LockableSkillRechargeButton> m_perfomanceAnalyseButton;
    engine::Handle<LockableSkillRechargeButton> m_scanButton;
    engine::Handle<LockableSkillRechargeButton> m_autoHackButton;
    const CrewSkillAbilityBool* m_autoTagSkill = nullptr;
    const CrewSkillAbilityBool* m_callInFightersSkill = nullptr;
    const CrewSkillAbilityBool* m_callInCruiserSkill = nullptr;
    const CrewSkillAbilityBool* m_performanceAnalyseSkill = nullptr;
    const CrewSkillAbilityBool* m_scanSkill = nullptr;
    const CrewSkillAbilityBool* m_autoHackSkill = nullptr;
    engine::Handle<SetActiveWrapper> m_noScanTarget;
    engine::Handle<SetActiveWrapper> m_scanTarget;
    engine::Handle<SetActiveWrapper> m_scanning;
    engine::Handle<engine::GameObject> m_disableInDemo;
    engine::Handle<SetActiveWrapper> m_hackPreInit;
    engine::Handle<UISelectable> m_hackInitButton;
    engine::Handle<SetActiveWrapper> m_hackInitialised;
    engine::Handle<SetActiveWrapper> m_hackStatusEnterCode;
    engine::Handle<SetActiveWrapper> m_hackStatusCodeEntering;
    engine::Handle<SetActiveWrapper> m_hackStatusInitialising;
    engine::Handle<SetActiveWrapper> m_hackStatusTransmitting;
    engine::Handle<SetActiveWrapper> m_hackStatusCodeAccepted;
    engine::Handle<SetActiveWrapper> m_hackStatusCodeRejected;
    engine::Handle<SetActiveWrapper> m_hackStatusHackSuccess;
    engine::Handle<SetActiveWrapper> m_autoHackInProgress;
    engine::Handle<SetActiveWrapper> m_hackSymbolInput;
    engine::Handle<SetActiveWrapper> m_hackStatusConnectionLost;
    engine::Handle<SetActiveWrapper> m_hackStatusNoTarget;
    engine::Handle<SetActiveWrapper> m_hackStatusTargetAvailable;
    engine::Handle<IProgressBar> m_hackBarTransmitting;
    engine::Handle<IProgressBar> m_hackBarInitialising;
    engine::Handle<HackCodeDisplay> m_hackDisplayEnteredCode;
    std::vector<engine::Handle<UISelectable>> m_hackInputButtons;
    engine::Handle<SetActiveWrapper> m_hackSavedCodes;
    engine::Handle<SetActiveWrapper> m_hackReceivedCodes;
    engine::Handle<SetActiveWrapper> m_hackCheckObject;
    std::vector<engine::Handle<HackCodeDisplay>> m_hackSavedCodesDisplay;
    std::vector<engine::Handle<HackCodeDisplay>> m_hackReceivedCodesDisplay;
    engine::Handle<UISelectable> m_mapButton;
    engine::Template* m_mapPopUp = nullptr;
    engine::Handle<TextSetter> m_currentAreaNameText;
    std::vector<engine::Handle<HackCodeDisplay>> m_hackDisplayJustEntered;
    engine::Handle<TextSetter> m_transmittingTimerSet;
    engine::Handle<TextSetter> m_connectingTimerSet;
    engine::Handle<TextSetter> m_hackingTargetName;
    engine::Handle<SetActiveWrapper> m_turnOffWhileAutohacking;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_processedLanguageTime{true};
    StationPanelSwipe m_swipe;

private:
    struct Subscription {
        engine::Handle<UISelectable> button;
        engine::SubscriptionId id;
    };
    void Subscribe(const engine::Handle<UISelectable>& button, std::function<void()> handler);
    void ShowStatusView(const HackView& view, CommsStation* station);
    void ShowCodesArea(CodesView view, CommsStation* station);
    void ShowTime(const engine::Handle<TextSetter>& text, float seconds);

    std::vector<Subscription> m_subscriptions;
    const void* m_lastAreaNamed = nullptr;
    bool m_areaNamed = false;
};
