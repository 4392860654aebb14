/*
 * Polls the comms station every frame and brings the panel's widgets in line with its answers;
 * only the hack start, symbol and map buttons push anything the other way, through click handlers.
 * For hacking, RefreshHackInfo gathers the station's state into HackFacts, two static functions
 * that touch no widget choose what to show, and ShowStatusView and ShowCodesArea apply the choice.
 * SetUpInternal ties the skill buttons to a character and a station and runs the same refreshes
 * once. Widgets are reached through handles that may be empty, and an empty one is skipped.
 */
#include "game/control/panels/comms/CommsStationPanel.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/control/panels/comms/HackCodeDisplay.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(CommsStationPanel);

CommsStationPanel::CommsStationPanel() = default;

void CommsStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_autoTagButton", m_autoTagButton);
    engine::Field(v, "m_callInFightersButton", m_callInFightersButton);
    engine::Field(v, "m_callInCruiserButton", m_callInCruiserButton);
    // This key is spelt like its member, without the second r of "performance", while the skill's
    // key further down has it; a search for one spelling misses the other.
    engine::Field(v, "m_perfomanceAnalyseButton", m_perfomanceAnalyseButton);
    engine::Field(v, "m_scanButton", m_scanButton);
    engine::Field(v, "m_autoHackButton", m_autoHackButton);
    engine::Field(v, "m_autoTagSkill", m_autoTagSkill);
    engine::Field(v, "m_callInFightersSkill", m_callInFightersSkill);
    engine::Field(v, "m_callInCruiserSkill", m_callInCruiserSkill);
    engine::Field(v, "m_performanceAnalyseSkill", m_performanceAnalyseSkill);
    engine::Field(v, "m_scanSkill", m_scanSkill);
    engine::Field(v, "m_autoHackSkill", m_autoHackSkill);
    engine::Field(v, "m_noScanTarget", m_noScanTarget);
    engine::Field(v, "m_scanTarget", m_scanTarget);
    engine::Field(v, "m_scanning", m_scanning);
    engine::Field(v, "m_disableInDemo", m_disableInDemo);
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
    engine::Field(v, "m_mapButton", m_mapButton);
    engine::Field(v, "m_mapPopUp", m_mapPopUp);
    engine::Field(v, "m_currentAreaNameText", m_currentAreaNameText);
    engine::Field(v, "m_hackDisplayJustEntered", m_hackDisplayJustEntered);
    engine::Field(v, "m_transmittingTimerSet", m_transmittingTimerSet);
    engine::Field(v, "m_connectingTimerSet", m_connectingTimerSet);
    engine::Field(v, "m_hackingTargetName", m_hackingTargetName);
    engine::Field(v, "m_turnOffWhileAutohacking", m_turnOffWhileAutohacking);
}

// Keeps the button together with the subscription id, since OnDestroy needs both to unsubscribe.
// An empty handle leaves no record.
void CommsStationPanel::Subscribe(const engine::Handle<UISelectable>& button, std::function<void()> handler) {
    if (UISelectable* b = button.Get()) m_subscriptions.push_back({button, b->OnClick.Subscribe(std::move(handler))});
}

// The handlers look the station up at the moment of the click rather than capturing it, so they
// act on whatever station the panel has by then and do nothing when that is not a comms station.
void CommsStationPanel::Awake() {
    Subscribe(m_hackInitButton, [this] {
        if (CommsStation* station = GetCommsStation()) {
            DebugLogWrapper::Log("[CONTROL] Comms panel: start the hack");
            station->StartHack();
        }
    });
    // A button's position in m_hackInputButtons is the symbol it enters, so the order of that list
    // matters: the third button enters symbol 2. The index is captured by value because the loop
    // variable is gone when the click comes.
    for (int i = 0; i < static_cast<int>(m_hackInputButtons.size()); ++i)
        Subscribe(m_hackInputButtons[i], [this, i] {
            if (CommsStation* station = GetCommsStation()) {
                DebugLogWrapper::Log("[CONTROL] Comms panel: enter symbol " + std::to_string(i));
                station->EnterHackCode(i);
            }
        });
    Subscribe(m_mapButton, [this] { ShowMap(); });
}

void CommsStationPanel::OnDestroy() {
    StationPanel::OnDestroy();
    // The handlers hold a raw pointer to this panel and must not outlive it. A button may already
    // be gone by now, in which case there is nothing to unsubscribe from.
    for (const Subscription& s : m_subscriptions)
        if (UISelectable* b = s.button.Get()) b->OnClick.Unsubscribe(s.id);
    m_subscriptions.clear();
}

// Gives null both when the panel has no station and when the station is of another kind, so
// callers check the result before using it.
CommsStation* CommsStationPanel::GetCommsStation() const { return dynamic_cast<CommsStation*>(GetStation()); }

// Pairs each skill button with its skill and with the station's recharge timer for it. When
// forStation is not a comms station the buttons are still set up, but with a null timer and a null
// station.
void CommsStationPanel::SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {
    auto* station = dynamic_cast<CommsStation*>(forStation);
    const struct {
        engine::Handle<LockableSkillRechargeButton>& button;
        const CrewSkillAbilityBool* skill;
        SystemTimedSkill* timer;
    } skills[] = {
        {m_autoTagButton, m_autoTagSkill, station ? &station->m_autoTagSkillRecharge : nullptr},
        {m_callInFightersButton, m_callInFightersSkill, station ? &station->m_callFightersSkillRecharge : nullptr},
        {m_callInCruiserButton, m_callInCruiserSkill, station ? &station->m_callCruiserSkillRecharge : nullptr},
        {m_perfomanceAnalyseButton, m_performanceAnalyseSkill,
         station ? &station->m_performanceAnalyseSkillRecharge : nullptr},
        {m_scanButton, m_scanSkill, station ? &station->m_scanSkillRecharge : nullptr},
        {m_autoHackButton, m_autoHackSkill, station ? &station->m_autoHackSkillRecharge : nullptr},
    };
    for (const auto& s : skills)
        if (LockableSkillRechargeButton* button = s.button.Get())
            button->SetUpForSkill(s.skill, forCharacter, s.timer, station);
    // Automatic and semi-automatic tagging tag without the officer's skill.
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    // Any missing link, whether the access object, the campaign or its data, ends in a null save,
    // and that counts as classic tagging, so the button shows.
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    const SaveData* save = campaign ? campaign->GetData() : nullptr;
    const bool classic = !save || save->GetTaggingMode() == SaveData::TaggingMode::Classic;
    if (LockableSkillRechargeButton* button = m_autoTagButton.Get()) button->GetGameObject().SetActive(classic);
    // Makes RefreshSectorName write the name again even if the area is the one named last.
    m_areaNamed = false;
    RefreshScanInfo();
    RefreshHackInfo();
    RefreshSectorName();
}

void CommsStationPanel::Update() {
    m_swipe.Update();
    RefreshScanInfo();
    RefreshHackInfo();
    RefreshSectorName();
}

void CommsStationPanel::ShowMap() {
    OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance();
    if (!popups || !m_mapPopUp) return;
    DebugLogWrapper::Log("[CONTROL] Comms panel: the sector map");
    popups->DisplayPopup(*m_mapPopUp);
}

void CommsStationPanel::CallInFriendlyFighters() {
    if (CommsStation* station = GetCommsStation()) station->DoCallFighters();
}

// Two overloads: a plain bool is always applied, while an empty optional leaves the wrapper as it
// was. The optional one unwraps its value and so calls this one, not itself.
static void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool show) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(show);
}

static void Show(const engine::Handle<SetActiveWrapper>& wrapper, const std::optional<bool>& show) {
    if (show) Show(wrapper, *show);
}

// Exactly one of the three wrappers is on after this. A running scan takes precedence, so CanScan
// only decides between target and no target while no scan runs.
void CommsStationPanel::RefreshScanInfo() {
    CommsStation* station = GetCommsStation();
    if (!station) return;
    const bool scanning = station->m_scanSkillRecharge.GetCurrentState() == SystemTimedSkill::SkillState::Running;
    Show(m_scanning, scanning);
    Show(m_scanTarget, !scanning && station->CanScan());
    Show(m_noScanTarget, !scanning && !station->CanScan());
}

void CommsStationPanel::RefreshSectorName() {
    CommsServices& comms = CommsServices::Find();
    const CommsArea current = comms.GetCurrentArea();
    // The button is brought up to date before the early return below, because it has to be checked
    // on every call and not just when the area changes. The setter is called only on a real
    // change.
    if (UISelectable* map = m_mapButton.Get()) {
        const bool enabled = !comms.IsDisconnectedArea(current);
        if (map->IsInteractionEnabled() != enabled) map->SetInteractionEnabled(enabled);
    }
    // The name is written again only when the ship is somewhere else.
    if (m_areaNamed && current == m_lastAreaNamed) return;
    // Without a text the area is not recorded as named, so the next refresh tries again.
    TextSetter* text = m_currentAreaNameText.Get();
    if (!text) return;
    // The flag is needed beside the pointer: the current area can be null, which equals the
    // starting value of m_lastAreaNamed and would otherwise pass for already named.
    m_areaNamed = true;
    m_lastAreaNamed = current;
    if (ProcessedStringPtr name = comms.GetAreaShortName(current)) text->SetText(name);
}

// Depends on the facts alone, so the same facts give the same view. The order of the checks is the
// priority: a running automatic hack hides whatever the manual hack's status is, then comes the
// state before the start, then the phases of a started hack.
CommsStationPanel::HackView CommsStationPanel::ChooseHackView(const HackFacts& facts) {
    HackView view;
    // The optionals not set here stay empty, so the message wrappers and the keypad keep their
    // last state. The same holds for the branch before the start.
    if (facts.autoHackRunning) {
        view.preStart = true;
        view.targetAvailable = true;
        view.noTarget = false;
        view.writeTargetName = facts.inRange;
        view.startEnabled = false;
        view.autoHackInProgress = true;
        view.turnOffWhileAutohacking = false;
        return view;
    }
    view.turnOffWhileAutohacking = true;
    // Everything here follows the range: in range, the target is announced and named and the start
    // button works; out of range, only the notice of no target is on.
    if (facts.status == HackStatus::NotStarted) {
        view.preStart = true;
        view.noTarget = !facts.inRange;
        view.targetAvailable = facts.inRange;
        view.writeTargetName = facts.inRange;
        view.startEnabled = facts.inRange;
        view.autoHackInProgress = false;
        return view;
    }
    // From the connection on every message the row does not name is off.
    view.preStart = false;
    // Clearing all of them first lets each case below name just what it turns on, and no message
    // of the phase before stays lit. startEnabled keeps its default of false, so a started hack
    // cannot be started again from the button.
    view.autoHackInProgress = view.noTarget = view.targetAvailable = false;
    view.enterCode = view.codeEntering = view.initialising = view.transmitting = false;
    view.codeAccepted = view.codeRejected = view.hackSuccess = view.connectionLost = false;
    view.keypad = false;
    switch (facts.status) {
        case HackStatus::Initialising:
            view.initialising = true;
            view.initialisingBar = true;
            break;
        case HackStatus::Entering:
            // With no symbol entered the prompt to enter a code shows; from the first symbol on,
            // the entering message replaces it and both echoes follow the code.
            view.codeEntering = facts.enteredSymbols > 0;
            view.enterCode = facts.enteredSymbols <= 0;
            view.keypad = true;
            view.echoEnteredCode = view.echoJustEntered = facts.enteredSymbols > 0;
            break;
        case HackStatus::Sending:
            view.transmitting = true;
            view.transmittingBar = true;
            view.echoJustEntered = true;
            break;
        // Both result statuses look alike; the message decides which wrapper lights up. With a
        // message of Off, none of the four does.
        case HackStatus::ShowingResultContinue:
        case HackStatus::ShowingResultEnd:
            view.codeAccepted = facts.message == HackMessage::CodeAccepted;
            view.codeRejected = facts.message == HackMessage::CodeRejected;
            view.hackSuccess = facts.message == HackMessage::HackSuccess;
            view.connectionLost = facts.message == HackMessage::ConnectionLost;
            view.echoJustEntered = true;
            break;
        // Already returned above; it is listed so that the switch names every status used here.
        case HackStatus::NotStarted:
            break;
    }
    return view;
}

// Saved codes are the fallback until a manual hack is past its connection and the target is in
// range. After that a source that displays its codes wins over one whose code is saved or given,
// and if neither holds the crew is sent to check the object. Received is returned only when
// sourceDisplaysCodes is true, which ShowCodesArea relies on.
CommsStationPanel::CodesView CommsStationPanel::ChooseCodesView(const HackFacts& facts, bool sourceDisplaysCodes,
                                                                bool sourceSavedOrGiven) {
    if (facts.autoHackRunning || facts.status == HackStatus::NotStarted || facts.status == HackStatus::Initialising ||
        !facts.inRange)
        return CodesView::Saved;
    if (sourceDisplaysCodes) return CodesView::Received;
    if (sourceSavedOrGiven) return CodesView::Saved;
    return CodesView::CheckObject;
}

int CommsStationPanel::WholeSeconds(float seconds) {
    // Converting an infinity or NaN to int is undefined, so these show as 0.
    if (!std::isfinite(seconds)) return 0;
    // Under the default rounding mode 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
    return static_cast<int>(std::nearbyint(seconds));
}

void CommsStationPanel::ShowTime(const engine::Handle<TextSetter>& text, float seconds) {
    TextSetter* t = text.Get();
    if (!t) return;
    // One time object serves both timers, so its value has to be set right before the text is
    // taken from it.
    m_processedLanguageTime.SetTimeValues(WholeSeconds(seconds));
    t->SetText(m_processedLanguageTime.GetProcessed());
}

void CommsStationPanel::RefreshHackInfo() {
    CommsStation* station = GetCommsStation();
    if (!station) return;
    // All facts are read before anything is shown, so both choices below rest on the same answers.
    HackFacts facts;
    facts.autoHackRunning = station->m_autoHackSkillRecharge.GetCurrentState() == SystemTimedSkill::SkillState::Running;
    facts.inRange = station->CanHack();
    facts.status = station->GetHackStatus();
    facts.message = station->GetHackCompleteMessage();
    facts.enteredSymbols = static_cast<int>(station->GetCurrentlyEnteredHackCode().GetCode().size());
    ShowStatusView(ChooseHackView(facts), station);

    const HackableObject* target = station->GetHackable();
    const HackCodeSource* source = target ? target->GetHackCodeSource() : nullptr;
    // Without a target or a source both flags are false, which rules out the Received view.
    ShowCodesArea(ChooseCodesView(facts, source && source->ShouldDisplayCode(), source && source->IsSavedOrGivenCode()),
                  station);
}

// Applies the chosen view. Parts held in optionals may be left alone, the plain bools for wrappers
// are always applied, and the bar and echo flags only trigger an update: when false they leave
// their widgets untouched.
void CommsStationPanel::ShowStatusView(const HackView& view, CommsStation* station) {
    Show(m_hackPreInit, view.preStart);
    // The two halves of the hack area exclude each other, so both come from the one flag.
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
    // The setter is called only when the state differs, although this runs every frame.
    if (UISelectable* start = m_hackInitButton.Get(); start && start->IsInteractionEnabled() != view.startEnabled)
        start->SetInteractionEnabled(view.startEnabled);
    // The target is checked again here because the view carries only the wish to write a name, not
    // the object.
    if (view.writeTargetName)
        if (TextSetter* name = m_hackingTargetName.Get(); name && station->GetHackable())
            name->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(station->GetHackable()->GetHackableName())));
    // The bars fill as the normalised timer falls: 0.25 left gives a progress of 0.75.
    const float progress = 1.0f - station->GetHackTimerNormalised();
    if (view.initialisingBar) {
        if (IProgressBar* bar = m_hackBarInitialising.Get()) bar->SetValue(progress);
        ShowTime(m_connectingTimerSet, station->GetHackTimer());
    }
    if (view.transmittingBar) {
        if (IProgressBar* bar = m_hackBarTransmitting.Get()) bar->SetValue(progress);
        ShowTime(m_transmittingTimerSet, station->GetHackTimer());
    }
    const HackLanguage::HackCode& code = station->GetCurrentlyEnteredHackCode();
    if (view.echoEnteredCode)
        if (HackCodeDisplay* display = m_hackDisplayEnteredCode.Get()) display->ShowCode(&code, false);
    if (view.echoJustEntered)
        for (const auto& d : m_hackDisplayJustEntered)
            if (HackCodeDisplay* display = d.Get()) display->ShowCode(&code, false);
}

// One of the three contents shows at a time, and only the displays of that one are filled. They
// are filled again on each refresh, so a newly saved or entered code appears without a separate
// notice.
void CommsStationPanel::ShowCodesArea(CodesView view, CommsStation* station) {
    Show(m_hackSavedCodes, view == CodesView::Saved);
    Show(m_hackReceivedCodes, view == CodesView::Received);
    Show(m_hackCheckObject, view == CodesView::CheckObject);
    if (view == CodesView::Saved) {
        // The position of a display is the index of the code it asks for, so the list order sets
        // which code appears where.
        for (size_t i = 0; i < m_hackSavedCodesDisplay.size(); ++i)
            if (HackCodeDisplay* display = m_hackSavedCodesDisplay[i].Get())
                display->ShowCode(station->GetSavedCode(static_cast<int>(i)), false);
    } else if (view == CodesView::Received) {
        // The target and its source are used without a check: ChooseCodesView gives Received only
        // if RefreshHackInfo found a source that displays its codes. A new caller has to keep to
        // that.
        const HackCodeSource* source = station->GetHackable()->GetHackCodeSource();
        for (size_t i = 0; i < m_hackReceivedCodesDisplay.size(); ++i)
            if (HackCodeDisplay* display = m_hackReceivedCodesDisplay[i].Get())
                display->ShowCode(source->GetDisplayableCode(static_cast<int>(i)),
                                  source->IsDisplayableCodeEntered(static_cast<int>(i)));
    }
}
