// The hacking view of an away station's panel, for one of its consoles: the comms panel's view
// (start the connection, key the code in, watch it go and its result, the codes area) working on
// the console instead of the comms station.
#pragma once

#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class AwayTeamStationHackable;
class CharacterAvatar;
class CrewSkillAbilityBool;
class HackCodeDisplay;
class LockableSkillRechargeButton;
class IProgressBar;
class SetActiveWrapper;
class TextSetter;
class UISelectable;

class StationPanelAwayTeamStationHackDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override { Refresh(); }

    void Setup(AwayTeamStationHackable* stationHackable, CharacterAvatar* forCharacter);
    // Stands for no console, leaving the team's auto-hack target alone.
    void Clear();
    void Refresh();
    AwayTeamStationHackable* GetStationHackable() const { return m_stationHackable.Get(); }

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
    // The level's shared auto-hack, aimed at this console while the panel shows it.
    engine::Handle<LockableSkillRechargeButton> m_autoHackButton;
    const CrewSkillAbilityBool* m_autoHackSkill = nullptr;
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
    std::vector<engine::Handle<HackCodeDisplay>> m_hackDisplayJustEntered;
    engine::Handle<TextSetter> m_transmittingTimerSet;
    engine::Handle<TextSetter> m_connectingTimerSet;
    engine::Handle<TextSetter> m_hackingTargetName;
    engine::Handle<SetActiveWrapper> m_turnOffWhileAutohacking;

private:
    struct Subscription {
        engine::Handle<UISelectable> button;
        engine::SubscriptionId id;
    };
    void Subscribe(const engine::Handle<UISelectable>& button, std::function<void()> handler);
    void ShowTime(const engine::Handle<TextSetter>& text, float seconds);

    engine::Handle<AwayTeamStationHackable> m_stationHackable;
    std::vector<Subscription> m_subscriptions;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_processedLanguageTime{true};
};
