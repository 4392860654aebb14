/*
 * Runs the hack as a state machine advanced by Tick: connect, enter, send, show the result, then
 * either enter the next code or return to idle. The panel feeds it through StartHack and
 * EnterHackCode, and the station reports who is seated through NotifyOccupiedBy. All timed phases
 * share one timer, which SetHackTimer scales by the occupant's speed. Completion switches the
 * mechanisms on here, while switching them off comes from the hacked object's un-hack event.
 */
#include "game/awayteam/objects/AwayTeamStationHackable.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/stations/StationCrewServices.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"

VX_REGISTER_COMPONENT(AwayTeamStationHackable);

void AwayTeamStationHackable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mechanisms", m_mechanisms);
    engine::Field(v, "m_hackableObject", m_hackableObject);
    engine::Field(v, "m_hackTimeBaseConnection", m_hackTimeBaseConnection);
    engine::Field(v, "m_hackTimeBaseSending", m_hackTimeBaseSending);
    engine::Field(v, "m_hackTimeShowResult", m_hackTimeShowResult);
    engine::Field(v, "m_hackSpeedSkill", m_hackSpeedSkill);
}

void AwayTeamStationHackable::Start() {
    if (HackableObject* h = m_hackableObject.Get()) {
        h->OnObjectUnhacked.Subscribe(this, &AwayTeamStationHackable::OnUnhacked);
        // Remembers which object was subscribed to, since the public m_hackableObject may point
        // elsewhere by the time OnDestroy has to unsubscribe.
        m_subscribedTo = m_hackableObject;
    }
}

void AwayTeamStationHackable::OnDestroy() {
    if (HackableObject* h = m_subscribedTo.Get())
        h->OnObjectUnhacked.Unsubscribe(this, &AwayTeamStationHackable::OnUnhacked);
}

void AwayTeamStationHackable::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

// StartHack does not ask this itself; it checks only that an object exists and that no hack is
// running, so callers should test CanHack first.
bool AwayTeamStationHackable::CanHack() const {
    const HackableObject* h = m_hackableObject.Get();
    return h && !h->IsHacked() && h->GetIsHackable();
}

void AwayTeamStationHackable::Post(const char* event) const { engine::Audio::PostEvent(event, &GetGameObject()); }

void AwayTeamStationHackable::Say(const std::string& key) const {
    ShipComputerSpeechHooks* hooks = ShipComputerSpeechHooks::Instance();
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // Speech is optional: without hooks, catalogue or text the line is dropped and the hack goes
    // on.
    if (!hooks || !catalogue) return;
    if (PreProcessedStringPtr text = catalogue->GetNamedText(key)) hooks->DoCustomRequest(text->GetProcessed(), 0.5f);
}

void AwayTeamStationHackable::SetHackTimer(float seconds) {
    // The speed is applied when a phase begins: 8 s at speed 1.5 becomes 5.33 s, and a speed
    // change halfway affects only the next phase. The speed is a divisor and must stay above zero.
    m_hackTimer = seconds / m_hackSpeed;
    // Stores the scaled length, so the normalised timer starts at 1 whatever the speed.
    m_hackTimerMax = m_hackTimer;
}

void AwayTeamStationHackable::NotifyOccupiedBy(InteractiveItemUser* character, const StationCrewServices* crew) {
    if (character) {
        // A boost of 0.5 gives speed 1.5; without crew services or a skill the speed is 1.
        m_hackSpeed = 1.0f + (crew && m_hackSpeedSkill ? crew->GetBoostForSkill(character, m_hackSpeedSkill) : 0.0f);
        return;
    }
    // An empty seat reaches this point. Each running phase first stops its own sound, then ends as
    // a lost connection; an idle console or one showing its final result is left as it is.
    // m_hackSpeed is not reset, so the result is still timed at the departed occupant's speed.
    switch (m_currentHackStatus) {
        case CurrentHackStatus::Initialising:
            Post("HACKING_STOP");
            ShowResult(HackCompleteMessage::ConnectionLost, true);
            break;
        case CurrentHackStatus::Sending:
            Post("HACKING_TRANSMIT_STOP");
            ShowResult(HackCompleteMessage::ConnectionLost, true);
            break;
        case CurrentHackStatus::Entering:
        case CurrentHackStatus::ShowingResultContinue:
            ShowResult(HackCompleteMessage::ConnectionLost, true);
            break;
        default:
            break;
    }
    // An automatic hack runs outside this state machine, so it has to be cancelled separately,
    // whatever the status.
    if (AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch()) manager->CancelAutohackOn(this);
}

void AwayTeamStationHackable::StartHack() {
    // The status check makes a second press harmless: it cannot restart the timer of a hack in
    // progress.
    if (!m_hackableObject.Get() || m_currentHackStatus != CurrentHackStatus::NotStarted) return;
    m_currentHackStatus = CurrentHackStatus::Initialising;
    Post("HACKING_BEGIN");
    SetHackTimer(m_hackTimeBaseConnection);
}

void AwayTeamStationHackable::EnterHackCode(int symbol) {
    if (m_currentHackStatus != CurrentHackStatus::Entering) return;
    m_currentHackCode.AddCharacter(symbol);
    Post("HACKING_PRESS_KEY");
}

// Makes at most one phase change per call. Time left over when a phase ends is dropped, because
// the next timed phase sets the timer anew.
void AwayTeamStationHackable::Tick(float dt) {
    HackableObject* hackable = m_hackableObject.Get();
    switch (m_currentHackStatus) {
        case CurrentHackStatus::Initialising:
            m_hackTimer -= dt;
            if (m_hackTimer < 0.0f) {
                Post("HACKING_STOP");
                m_currentHackCode = HackCode(hackable ? hackable->GetHackLanguage() : nullptr);
                m_currentHackStatus = CurrentHackStatus::Entering;
                // Called once per connection; the later codes of the same hack return to Entering
                // without it.
                if (hackable) hackable->InitiateHacking();
            }
            break;
        case CurrentHackStatus::Entering: {
            const HackCodeSource* source = hackable ? hackable->GetHackCodeSource() : nullptr;
            // Four symbols are expected when there is no code source to ask.
            const size_t length = static_cast<size_t>(source ? source->GetCodeLength() : 4);
            // Length is checked here and not on the key press, so sending begins with the first
            // tick after the last symbol.
            if (m_currentHackCode.GetCode().size() >= length) {
                m_currentHackStatus = CurrentHackStatus::Sending;
                SetHackTimer(m_hackTimeBaseSending);
                Post("HACKING_TRANSMIT_BEGIN");
            }
            break;
        }
        case CurrentHackStatus::Sending:
            m_hackTimer -= dt;
            if (m_hackTimer < 0.0f) {
                Post("HACKING_TRANSMIT_STOP");
                // The object may be gone by the time the code arrives, which ends the hack like a
                // lost connection.
                if (!hackable) {
                    ShowResult(HackCompleteMessage::ConnectionLost, true);
                } else if (hackable->SubmitHackCode(m_currentHackCode)) {
                    // Acceptance of a code is not yet the hack: with three codes, the first two
                    // are accepted while IsHacked is still false, and only the third takes the
                    // success branch.
                    if (hackable->IsHacked()) {
                        ShowResult(HackCompleteMessage::HackSuccess, true);
                        Say(hackable->UseHackSuccessfulSpeech() ? hackable->GetHackSuccessfulSpeech()
                                                                : "hacking_accepted_finished_topbar");
                        AwayTeamMechanism::SwitchOnAll(m_mechanisms);
                    } else {
                        Say("hacking_accepted_continue_topbar");
                        ShowResult(HackCompleteMessage::CodeAccepted, false);
                    }
                } else {
                    Say("hacking_rejected_topbar");
                    // A rejected code does not end the session; after the result the occupant
                    // enters a new one without connecting again.
                    ShowResult(HackCompleteMessage::CodeRejected, false);
                }
            }
            break;
        case CurrentHackStatus::ShowingResultContinue:
            m_hackTimer -= dt;
            if (m_hackTimer < 0.0f) {
                // Starts from an empty code, otherwise the full old one would be sent again on the
                // next tick.
                m_currentHackCode = HackCode(hackable ? hackable->GetHackLanguage() : nullptr);
                m_currentHackStatus = CurrentHackStatus::Entering;
            }
            break;
        case CurrentHackStatus::ShowingResultEnd:
            m_hackTimer -= dt;
            if (m_hackTimer < 0.0f) m_currentHackStatus = CurrentHackStatus::NotStarted;
            break;
        case CurrentHackStatus::NotStarted:
            break;
    }
}

void AwayTeamStationHackable::ShowResult(HackCompleteMessage message, bool finishing) {
    m_hackCompleteMessage = message;
    const bool failure = message == HackCompleteMessage::CodeRejected || message == HackCompleteMessage::ConnectionLost;
    Post(failure ? "HACKING_FAILURE" : "HACKING_SUCCESS");
    SetHackTimer(m_hackTimeShowResult);
    // The finishing flag chooses where the shown result leads: back to idle, or back to entering a
    // code.
    m_currentHackStatus = finishing ? CurrentHackStatus::ShowingResultEnd : CurrentHackStatus::ShowingResultContinue;
}

void AwayTeamStationHackable::InstantAutoHack() {
    HackableObject* hackable = m_hackableObject.Get();
    // Being hacked already means the mechanisms have had their on signal; a repeat would count
    // twice in a counter.
    if (!hackable || hackable->IsHacked()) return;
    hackable->AutoHack();
    AwayTeamMechanism::SwitchOnAll(m_mechanisms);
}

// The un-hack event already sends each mechanism its off signal; a second one would push a counter
// fed by this console below where a later hack could bring it back.
void AwayTeamStationHackable::SetDisabled() {
    HackableObject* hackable = m_hackableObject.Get();
    // An unfinished hack is not touched here; NotifyOccupiedBy ends that.
    if (hackable && hackable->IsHacked()) hackable->ResetHack();
}

void AwayTeamStationHackable::RemoveSavedHackCode(const HackCode& code) {
    // Removes the first match only, so a code saved twice stays listed once.
    auto it = std::find_if(m_knownHackCodes.begin(), m_knownHackCodes.end(),
                           [&](const HackCode& c) { return c.Matches(code); });
    if (it != m_knownHackCodes.end()) m_knownHackCodes.erase(it);
}
