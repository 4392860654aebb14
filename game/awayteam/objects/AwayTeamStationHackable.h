// A console at an away station on which its occupant hacks an object: connect, enter a code symbol
// by symbol, send it, see the result; once every code is in, the object is hacked and the console's
// mechanisms switch on. The occupant's hack skill speeds every phase. Leaving the seat while a hack
// runs loses the connection.
#pragma once

#include <string>
#include <vector>

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/hacking/HackLanguage.h"
#include "game/ship/hacking/HackableObject.h"

class ComparableAsset;
class InteractiveItemUser;
class StationCrewServices;

class AwayTeamStationHackable : public engine::Component {
public:
    using HackCode = HackLanguage::HackCode;
    enum class CurrentHackStatus : int32_t {
        NotStarted = 0,
        Initialising = 1,
        Entering = 2,
        Sending = 3,
        ShowingResultContinue = 4,
        ShowingResultEnd = 5,
    };
    enum class HackCompleteMessage : int32_t {
        Off = 0,
        CodeAccepted = 1,
        CodeRejected = 2,
        HackSuccess = 3,
        ConnectionLost = 4
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Tick(float dt);

    // The panel's start button and symbol buttons.
    void StartHack();
    void EnterHackCode(int symbol);
    // From the station: the seated occupant, or none when the seat empties.
    void NotifyOccupiedBy(InteractiveItemUser* character, const StationCrewServices* crew);
    void SetDisabled();
    void InstantAutoHack();

    bool CanHack() const;
    CurrentHackStatus GetHackStatus() const { return m_currentHackStatus; }
    float GetHackTimer() const { return m_hackTimer; }
    float GetHackTimerNormalised() const { return m_hackTimerMax > 0.0f ? m_hackTimer / m_hackTimerMax : 0.0f; }
    float GetHackSpeed() const { return m_hackSpeed; }
    HackCompleteMessage GetHackCompleteMessage() const { return m_hackCompleteMessage; }
    const HackCode& GetCurrentlyEnteredHackCode() const { return m_currentHackCode; }
    HackableObject* GetHackable() const { return m_hackableObject.Get(); }
    void SetHackTimer(float seconds);
    void AddSavedHackCode(const HackCode& code) { m_knownHackCodes.push_back(code); }
    void RemoveSavedHackCode(const HackCode& code);
    const HackCode* GetSavedCode(size_t i) const {
        return i < m_knownHackCodes.size() ? &m_knownHackCodes[i] : nullptr;
    }

    AwayTeamMechanismList m_mechanisms;
    engine::Handle<HackableObject> m_hackableObject;
    float m_hackTimeBaseConnection = 8.0f;
    float m_hackTimeBaseSending = 8.0f;
    float m_hackTimeShowResult = 4.0f;
    ComparableAsset* m_hackSpeedSkill = nullptr;

private:
    void ShowResult(HackCompleteMessage message, bool finishing);
    void Post(const char* event) const;
    void Say(const std::string& key) const;
    void OnUnhacked() { AwayTeamMechanism::SwitchOffAll(m_mechanisms); }

    CurrentHackStatus m_currentHackStatus = CurrentHackStatus::NotStarted;
    HackCompleteMessage m_hackCompleteMessage = HackCompleteMessage::Off;
    HackCode m_currentHackCode;
    std::vector<HackCode> m_knownHackCodes;
    float m_hackTimer = 0.0f;
    float m_hackTimerMax = 0.0f;
    float m_hackSpeed = 1.0f;
    engine::Handle<HackableObject> m_subscribedTo;
};
