// The comms station's code hack: connect, enter, send, show the result; and the auto-hack finish.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/CommsStation.h"

// Clearing the object cancels a running auto-hack. A hack by code is not touched here: UpdateHack
// finds the handle empty on its next run and ends it there, with its sounds and message.
void CommsStation::SetHackable(HackableObject* hackable, bool rechargeAutohackIfCancelled) {
    if (!hackable && m_autoHackSkillRecharge.GetCurrentState() == SystemTimedSkill::SkillState::Running) {
        m_autoHackSkillRecharge.CancelSkill();
        // Must follow CancelSkill, which leaves the skill recharging; skipping that makes it ready
        // again at once.
        if (rechargeAutohackIfCancelled) m_autoHackSkillRecharge.SkipRecharge();
    }
    m_hackableObject = hackable;
}

void CommsStation::StartHack() {
    // The status check keeps a second press from restarting the connection timer of a hack under
    // way.
    if (!CanHack() || m_currentHackStatus != CurrentHackStatus::NotStarted) return;
    m_currentHackStatus = CurrentHackStatus::Initialising;
    Comms().PostAudio("HACKING_BEGIN");
    SetHackTimer(m_hackTimeBaseConnection);
}

void CommsStation::EnterHackCode(int value) {
    // Symbols count in Entering alone, so keys pressed while connecting, sending or reading a
    // result are dropped.
    if (m_currentHackStatus != CurrentHackStatus::Entering) return;
    m_currentHackCode.AddCharacter(value);
    Comms().PostAudio("HACKING_PRESS_KEY");
}

// Sets the maximum along with the timer so that the normalised value starts at 1. With a base of 8
// and speed 2 both become 4. The speed is applied once, here: a later change does not rescale a
// timer already running.
void CommsStation::SetHackTimer(float time) { m_hackTimer = m_hackTimerMax = time / m_hackSpeed; }

// Shared end of a code attempt and of a lost connection. The result time is divided by the hack
// speed as well, and andFinish decides whether the hack closes or goes back to code entry.
void CommsStation::ShowHackResult(bool andFinish, HackCompleteMessage message) {
    m_hackCompleteMessage = message;
    switch (message) {
        case HackCompleteMessage::CodeAccepted:
        case HackCompleteMessage::HackSuccess:
            Comms().PostAudio("HACKING_SUCCESS");
            break;
        case HackCompleteMessage::CodeRejected:
        case HackCompleteMessage::ConnectionLost:
            Comms().PostAudio("HACKING_FAILURE");
            break;
        case HackCompleteMessage::Off:
            break;
    }
    SetHackTimer(m_hackTimeShowResult);
    m_currentHackStatus = andFinish ? CurrentHackStatus::ShowingResultEnd : CurrentHackStatus::ShowingResultContinue;
}

const CommsStation::HackCode* CommsStation::GetSavedCode(int i) const {
    if (i < 0 || i >= static_cast<int>(m_knownHackCodes.size())) return nullptr;
    return &m_knownHackCodes[i];
}

void CommsStation::RemoveSavedHackCode(const HackCode& code) {
    for (auto it = m_knownHackCodes.begin(); it != m_knownHackCodes.end(); ++it) {
        // The language is compared too, so a code in another language stays even if its symbols
        // match.
        if (it->GetLanguage() == code.GetLanguage() && it->Matches(code)) {
            m_knownHackCodes.erase(it);
            // Leaving right after the erase matters twice: the iterator is no longer valid, and
            // code may itself refer to the element just erased, as when it came from GetSavedCode.
            return;
        }
    }
}

void CommsStation::OnAutohackFinish() {
    HackableObject* hackable = GetHackable();
    // The object may have gone while the skill ran; then nothing is hacked or counted.
    if (!hackable) return;
    Comms().PostAudio("HACKING_TRANSMIT_STOP");
    Comms().PostAudio("HACKING_SUCCESS");
    hackable->AutoHack();
    OnHackSuccessfulFinish(hackable);
}

void CommsStation::OnHackSuccessfulFinish(HackableObject* hackedObject) {
    CommsServices& comms = Comms();
    comms.IncreaseHackCounter();
    // The hack is counted even without an object; the flight needs one for its position.
    if (hackedObject) BackAwayFrom(hackedObject->GetGameObject().GetTransform().GetPosition());
}

void CommsStation::BackAwayFrom(const engine::Vector3& from) {
    CommsServices& comms = Comms();
    // The vector from the object to the ship points away from the object. With the ship at the
    // origin and the object at z = 10 the direction is (0, 0, -1).
    comms.FlyInDirection((comms.GetShipPosition() - from).Normalized(), c_backAwayTime);
}

void CommsStation::UpdateHack(float dt) {
    CommsServices& comms = Comms();
    HackableObject* hackable = GetHackable();
    // Evaluated once per frame for the states below: the connection needs a live object, a seated
    // user and a station that is not disabled.
    const bool abort = !hackable || !GetOccupiedBy() || IsDisabledByHack();
    // A running auto-hack shows the beam whatever the manual hack does; Initialising and Sending
    // add to that below.
    bool beam = m_autoHackSkillRecharge.GetCurrentState() == SystemTimedSkill::SkillState::Running;
    switch (m_currentHackStatus) {
        case CurrentHackStatus::NotStarted:
            break;
        case CurrentHackStatus::Initialising:
            if (abort) {
                comms.PostAudio("HACKING_STOP");
                ShowHackResult(true, HackCompleteMessage::ConnectionLost);
                break;
            }
            beam = true;
            m_hackTimer -= dt;
            // The test is strict, so a timer landing exactly on 0 waits one more frame.
            if (m_hackTimer < 0.0f) {
                comms.PostAudio("HACKING_STOP");
                // Starts an empty code in the object's language; this has to be in place before
                // Entering accepts symbols.
                m_currentHackCode = HackCode(hackable->GetHackLanguage());
                m_currentHackStatus = CurrentHackStatus::Entering;
                hackable->InitiateHacking();
            }
            break;
        case CurrentHackStatus::Entering: {
            if (abort) {
                ShowHackResult(true, HackCompleteMessage::ConnectionLost);
                break;
            }
            const HackCodeSource* source = hackable->GetHackCodeSource();
            // Without a source the length falls back to 4, so entry can still finish and the code
            // be submitted.
            const int length = source ? source->GetCodeLength() : 4;
            // At least the length rather than equal to it, since several symbols can arrive
            // between two frames.
            if (static_cast<int>(m_currentHackCode.GetCode().size()) >= length) {
                m_currentHackStatus = CurrentHackStatus::Sending;
                SetHackTimer(m_hackTimeBaseSending);
                comms.PostAudio("HACKING_TRANSMIT_BEGIN");
            }
            break;
        }
        case CurrentHackStatus::Sending:
            if (abort) {
                // Ends the transmit sound before the failure sound, as the normal end of Sending
                // does.
                comms.PostAudio("HACKING_TRANSMIT_STOP");
                ShowHackResult(true, HackCompleteMessage::ConnectionLost);
                break;
            }
            beam = true;
            m_hackTimer -= dt;
            if (m_hackTimer < 0.0f) {
                comms.PostAudio("HACKING_TRANSMIT_STOP");
                if (hackable->SubmitHackCode(m_currentHackCode)) {
                    // An accepted code need not finish the object. While it is not hacked yet, the
                    // hack continues with a fresh code.
                    if (hackable->IsHacked()) {
                        ShowHackResult(true, HackCompleteMessage::HackSuccess);
                        comms.ComputerSay(hackable->UseHackSuccessfulSpeech() ? hackable->GetHackSuccessfulSpeech()
                                                                              : "hacking_accepted_finished_topbar",
                                          0.5f);
                        OnHackSuccessfulFinish(hackable);
                    } else {
                        comms.ComputerSay("hacking_accepted_continue_topbar", 0.5f);
                        ShowHackResult(false, HackCompleteMessage::CodeAccepted);
                    }
                } else {
                    comms.ComputerSay("hacking_rejected_topbar", 0.5f);
                    ShowHackResult(false, HackCompleteMessage::CodeRejected);
                }
            }
            break;
        case CurrentHackStatus::ShowingResultContinue:
            m_hackTimer -= dt;
            if (m_hackTimer < 0.0f) {
                // The connection is checked when the result time is over, not during it. A user
                // who leaves meanwhile still sees the old result out, then a full result time of
                // ConnectionLost.
                if (abort) {
                    ShowHackResult(true, HackCompleteMessage::ConnectionLost);
                } else {
                    m_currentHackCode = HackCode(hackable->GetHackLanguage());
                    m_currentHackStatus = CurrentHackStatus::Entering;
                }
            }
            break;
        case CurrentHackStatus::ShowingResultEnd:
            m_hackTimer -= dt;
            if (m_hackTimer < 0.0f) m_currentHackStatus = CurrentHackStatus::NotStarted;
            break;
    }
    if (beam != m_isShowingHackBeam) {
        m_isShowingHackBeam = beam;
        SetHierarchyActive(m_hackerHierarchy, beam);
    }
}
