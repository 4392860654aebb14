/*
 * Draws one console's hacking state onto the panel's widgets and passes clicks back to that
 * console. Refresh, run each frame and at the end of Setup, gathers the state into a HackFacts,
 * lets CommsStationPanel choose the view and then copies that view onto the widgets. Clicks are
 * subscribed once in Awake and look up m_stationHackable when they fire, so Setup and Clear can
 * change the console without subscribing again. Widget handles are checked before use, so a panel
 * may leave some of them unset.
 */
#include "game/awayteam/objects/StationPanelAwayTeamStationHackDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/control/panels/comms/CommsStationPanel.h"
#include "game/control/panels/comms/HackCodeDisplay.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(StationPanelAwayTeamStationHackDisplay);

namespace {
void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool show) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(show);
}
// An empty optional leaves the wrapper as it was, so a view can ask for shown, hidden or
// unchanged. The dereferenced value is a plain bool and picks the overload above, so this does not
// call itself.
void Show(const engine::Handle<SetActiveWrapper>& wrapper, const std::optional<bool>& show) {
    if (show) Show(wrapper, *show);
}
}  // namespace

void StationPanelAwayTeamStationHackDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hackPreInit", m_hackPreInit);
    engine::Field(v, "m_hackInitButton", m_hackInitButton);
    engine::Field(v, "m_hackInitialised", m_hackInitialised);
    engine::Field(v, "m_hackStatusEnterCode", m_hackStatusEnterCode);
    engine::Field(v, "m_hackStatusCodeEntering", m_hackStatusCodeEntering);
    engine::Field(v, "m_hackStatusInitialising", m_hackStatusInitialising);
    engine::Field(v, "m_hackStatusTransmitting", m_hackStatusTransmitting);
    engine::Field(v, "m_hackStatusCodeAccepted", m_hackStatusCodeAccepted);
    engine::Field(v, "m_hackStatusCodeRejected", m_hackStatusCodeRejected);
    engine::Field(v, "m_hackStatusHackSuccess", m_hackStatusHackSuccess);
    engine::Field(v, "m_autoHackInProgress", m_autoHackInProgress);
    engine::Field(v, "m_autoHackButton", m_autoHackButton);
    engine::Field(v, "m_autoHackSkill", m_autoHackSkill);
    engine::Field(v, "m_hackSymbolInput", m_hackSymbolInput);
    engine::Field(v, "m_hackStatusConnectionLost", m_hackStatusConnectionLost);
    engine::Field(v, "m_hackStatusNoTarget", m_hackStatusNoTarget);
    engine::Field(v, "m_hackStatusTargetAvailable", m_hackStatusTargetAvailable);
    engine::Field(v, "m_hackBarTransmitting", m_hackBarTransmitting);
    engine::Field(v, "m_hackBarInitialising", m_hackBarInitialising);
    engine::Field(v, "m_hackDisplayEnteredCode", m_hackDisplayEnteredCode);
    engine::Field(v, "m_hackInputButtons", m_hackInputButtons);
    engine::Field(v, "m_hackSavedCodes", m_hackSavedCodes);
    engine::Field(v, "m_hackReceivedCodes", m_hackReceivedCodes);
    engine::Field(v, "m_hackCheckObject", m_hackCheckObject);
    engine::Field(v, "m_hackSavedCodesDisplay", m_hackSavedCodesDisplay);
    engine::Field(v, "m_hackReceivedCodesDisplay", m_hackReceivedCodesDisplay);
    engine::Field(v, "m_hackDisplayJustEntered", m_hackDisplayJustEntered);
    engine::Field(v, "m_transmittingTimerSet", m_transmittingTimerSet);
    engine::Field(v, "m_connectingTimerSet", m_connectingTimerSet);
    engine::Field(v, "m_hackingTargetName", m_hackingTargetName);
    engine::Field(v, "m_turnOffWhileAutohacking", m_turnOffWhileAutohacking);
}

void StationPanelAwayTeamStationHackDisplay::Subscribe(const engine::Handle<UISelectable>& button,
                                                       std::function<void()> handler) {
    // The button's handle is stored beside the subscription id because OnDestroy needs both to
    // unsubscribe. An unset button adds no record.
    if (UISelectable* b = button.Get()) m_subscriptions.push_back({button, b->OnClick.Subscribe(std::move(handler))});
}

void StationPanelAwayTeamStationHackDisplay::Awake() {
    // The handlers capture this, so they must not outlive the component; OnDestroy removes them.
    Subscribe(m_hackInitButton, [this] {
        if (AwayTeamStationHackable* console = m_stationHackable.Get()) console->StartHack();
    });
    // A button's position in the list is the symbol it enters: the third button captures i = 2 and
    // calls EnterHackCode(2). Reordering m_hackInputButtons therefore changes what the keys type.
    // The index is captured by value, as the loop variable is gone by the time of a click.
    for (int i = 0; i < static_cast<int>(m_hackInputButtons.size()); ++i)
        Subscribe(m_hackInputButtons[i], [this, i] {
            if (AwayTeamStationHackable* console = m_stationHackable.Get()) console->EnterHackCode(i);
        });
}

void StationPanelAwayTeamStationHackDisplay::OnDestroy() {
    for (const Subscription& s : m_subscriptions)
        if (UISelectable* b = s.button.Get()) b->OnClick.Unsubscribe(s.id);
    m_subscriptions.clear();
}

void StationPanelAwayTeamStationHackDisplay::Setup(AwayTeamStationHackable* stationHackable,
                                                   CharacterAvatar* forCharacter) {
    m_stationHackable = stationHackable;
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) {
        // The manager is given one target, and each Setup replaces it, so of several displays set
        // up in turn the last one holds the auto-hack. A null console passed here would replace
        // the target too; Clear empties the display without doing so.
        manager->SetAutohackTargetStation(stationHackable);
        // The button is pointed at the manager's own recharge, so the displays share one recharge
        // instead of each counting its own.
        if (LockableSkillRechargeButton* button = m_autoHackButton.Get())
            button->SetUpForSkill(m_autoHackSkill, forCharacter, &manager->GetAutoHackSkillRecharge(), manager);
    }
    Refresh();
}

void StationPanelAwayTeamStationHackDisplay::Clear() {
    m_stationHackable = nullptr;
    Refresh();
}

void StationPanelAwayTeamStationHackDisplay::ShowTime(const engine::Handle<TextSetter>& text, float seconds) {
    TextSetter* t = text.Get();
    if (!t) return;
    // Both timers go through the same time object, so the value has to be set right before the
    // text is read from it.
    m_processedLanguageTime.SetTimeValues(CommsStationPanel::WholeSeconds(seconds));
    t->SetText(m_processedLanguageTime.GetProcessed());
}

// The comms panel decides what each phase shows; the console's phases and messages are numbered
// as the comms station's.
void StationPanelAwayTeamStationHackDisplay::Refresh() {
    AwayTeamStationHackable* console = m_stationHackable.Get();
    if (!console) return;
    CommsStationPanel::HackFacts facts;
    facts.inRange = console->CanHack();
    // The casts go by number alone. Reordering the console's phases or messages without the comms
    // panel's would still compile, but would show the wrong phase.
    facts.status = static_cast<CommsStationPanel::HackStatus>(console->GetHackStatus());
    facts.message = static_cast<CommsStationPanel::HackMessage>(console->GetHackCompleteMessage());
    facts.enteredSymbols = static_cast<int>(console->GetCurrentlyEnteredHackCode().GetCode().size());
    const AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
    // The question is put for this console, so an auto-hack running on another one does not change
    // this view. No manager counts as no auto-hack running.
    facts.autoHackRunning = manager && manager->IsRunningAutohack(console);
    const CommsStationPanel::HackView view = CommsStationPanel::ChooseHackView(facts);
    // These two are driven by the same flag in opposite senses, so the start area and the
    // connected area are never asked to show together.
    Show(m_hackPreInit, view.preStart);
    Show(m_hackInitialised, !view.preStart);
    Show(m_turnOffWhileAutohacking, view.turnOffWhileAutohacking);
    Show(m_autoHackInProgress, view.autoHackInProgress);
    Show(m_hackStatusNoTarget, view.noTarget);
    Show(m_hackStatusTargetAvailable, view.targetAvailable);
    Show(m_hackStatusEnterCode, view.enterCode);
    Show(m_hackStatusCodeEntering, view.codeEntering);
    Show(m_hackStatusInitialising, view.initialising);
    Show(m_hackStatusTransmitting, view.transmitting);
    Show(m_hackStatusCodeAccepted, view.codeAccepted);
    Show(m_hackStatusCodeRejected, view.codeRejected);
    Show(m_hackStatusHackSuccess, view.hackSuccess);
    Show(m_hackStatusConnectionLost, view.connectionLost);
    Show(m_hackSymbolInput, view.keypad);
    // This runs every frame, so the button is touched only when its enabled state has to change.
    if (UISelectable* start = m_hackInitButton.Get(); start && start->IsInteractionEnabled() != view.startEnabled)
        start->SetInteractionEnabled(view.startEnabled);
    const HackableObject* target = console->GetHackable();
    // The name is written only in views that ask for it and when there is a target; otherwise the
    // text stays as it was. The name is held as UTF-8 and has to be converted to UTF-16 for the
    // text.
    if (view.writeTargetName)
        if (TextSetter* name = m_hackingTargetName.Get(); name && target)
            name->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(target->GetHackableName())));
    // The bars fill as the timer value falls: a normalised timer of 0.75 gives a progress of 0.25.
    // The console has one timer for connecting and transmitting, so both bars use this value.
    const float progress = 1.0f - console->GetHackTimerNormalised();
    if (view.initialisingBar) {
        if (IProgressBar* bar = m_hackBarInitialising.Get()) bar->SetValue(progress);
        ShowTime(m_connectingTimerSet, console->GetHackTimer());
    }
    if (view.transmittingBar) {
        if (IProgressBar* bar = m_hackBarTransmitting.Get()) bar->SetValue(progress);
        ShowTime(m_transmittingTimerSet, console->GetHackTimer());
    }
    const HackLanguage::HackCode& code = console->GetCurrentlyEnteredHackCode();
    if (view.echoEnteredCode)
        if (HackCodeDisplay* display = m_hackDisplayEnteredCode.Get()) display->ShowCode(&code, false);
    // Each of these displays is given the whole entered code, not one symbol apiece.
    if (view.echoJustEntered)
        for (const auto& d : m_hackDisplayJustEntered)
            if (HackCodeDisplay* display = d.Get()) display->ShowCode(&code, false);

    const HackCodeSource* source = target ? target->GetHackCodeSource() : nullptr;
    // With no target or no source, both questions short-circuit to false, so the choice is still
    // made without touching a null pointer.
    const CommsStationPanel::CodesView codes = CommsStationPanel::ChooseCodesView(
        facts, source && source->ShouldDisplayCode(), source && source->IsSavedOrGivenCode());
    // The three areas are compared with one chosen value, so at most one of them is shown, and a
    // choice outside the three hides them all.
    Show(m_hackSavedCodes, codes == CommsStationPanel::CodesView::Saved);
    Show(m_hackReceivedCodes, codes == CommsStationPanel::CodesView::Received);
    Show(m_hackCheckObject, codes == CommsStationPanel::CodesView::CheckObject);
    // Saved codes are asked of the console, received ones of the target's code source. Only
    // received codes carry an entered mark; saved codes pass false.
    if (codes == CommsStationPanel::CodesView::Saved) {
        for (size_t i = 0; i < m_hackSavedCodesDisplay.size(); ++i)
            if (HackCodeDisplay* display = m_hackSavedCodesDisplay[i].Get())
                display->ShowCode(console->GetSavedCode(i), false);
    } else if (codes == CommsStationPanel::CodesView::Received && source) {
        // The loop is bounded by the number of displays, not by the number of codes, so the source
        // is asked about every slot on the panel. Slot i shows code i together with its own
        // entered flag.
        for (size_t i = 0; i < m_hackReceivedCodesDisplay.size(); ++i)
            if (HackCodeDisplay* display = m_hackReceivedCodesDisplay[i].Get())
                display->ShowCode(source->GetDisplayableCode(static_cast<int>(i)),
                                  source->IsDisplayableCodeEntered(static_cast<int>(i)));
    }
}
