// The ship's communications and sensor post. A seated crew member calls in friendly fighters or a
// cruiser, scans what the ship has aligned with, tags enemies automatically, doubles the
// experience earned for a while and hacks hackable objects by entering codes or automatically.
// The station also names the route to the mission's target area and keeps the saved codes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "game/ship/comms/CommsStationRoutes.h"
#include "game/ship/hacking/HackLanguage.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/SystemTimedSkill.h"

class ComparableAsset;
class CommsServices;
class ICommsScannable;
namespace engine {
class GameObject;
}

// The targets come from outside through SetHackable and SetScannable. Timed abilities live in the
// SystemTimedSkill members, while the hand-entered hack is a separate state machine kept in
// m_currentHackStatus, m_hackTimer and m_currentHackCode and advanced by UpdateHack.
class CommsStation : public Station, public engine::SlotMember<CommsStation> {
public:
    using HackCode = HackLanguage::HackCode;
    // A hack runs from Initialising through Entering and Sending to a result.
    // ShowingResultContinue leads back to Entering for another code, ShowingResultEnd back to
    // NotStarted, from where StartHack can begin again.
    enum class CurrentHackStatus : int32_t {
        NotStarted = 0,
        Initialising = 1,
        Entering = 2,
        Sending = 3,
        ShowingResultContinue = 4,
        ShowingResultEnd = 5,
    };
    // UpdateHack pairs CodeAccepted and CodeRejected with ShowingResultContinue, and HackSuccess
    // and ConnectionLost with ShowingResultEnd. CodeAccepted means the code was right but the
    // object is not hacked yet.
    enum class HackCompleteMessage : int32_t {
        Off = 0,
        CodeAccepted = 1,
        CodeRejected = 2,
        HackSuccess = 3,
        ConnectionLost = 4,
    };
    static constexpr float c_backAwayTime = 15.0f;
    // Distance between neighbouring fighters of one call, laid out along x.
    static constexpr float c_callInSpacing = 50.0f;

    CommsStation();

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // Takes the time step as an argument, so a caller can advance the station by exact amounts,
    // zero included.
    void DoUpdate(float dt);
    bool CanRechargeSkill() const override;
    void RechargeSkill() override;

    // Scanning.
    void SetScannable(ICommsScannable* scannable);
    bool CanScan() const { return GetScannable() != nullptr; }
    // The scannable set, none once a scannable component it was has gone.
    ICommsScannable* GetScannable() const;

    // Hacking.
    void SetHackable(HackableObject* hackable, bool rechargeAutohackIfCancelled);
    // True as soon as a live object is held. StartHack also wants the status to be NotStarted, so
    // this alone does not mean that a hack can begin.
    bool CanHack() const { return m_hackableObject.Get() != nullptr; }
    bool CanAutohack() const { return CanHack(); }
    HackableObject* GetHackable() const { return m_hackableObject.Get(); }
    void StartHack();
    void EnterHackCode(int value);
    // Takes the base time at hack speed 1; the stored time is already divided by the current
    // speed.
    void SetHackTimer(float time);
    void ShowHackResult(bool andFinish, HackCompleteMessage message);
    CurrentHackStatus GetHackStatus() const { return m_currentHackStatus; }
    float GetHackTimer() const { return m_hackTimer; }
    // Falls from 1 towards 0. The zero check covers the time before a first timer is set. During
    // Entering the timer is left slightly negative: -0.125 s left of 4 s gives about -0.03, so
    // clamp it before drawing a bar.
    float GetHackTimerNormalised() const { return m_hackTimerMax > 0.0f ? m_hackTimer / m_hackTimerMax : 0.0f; }
    const HackCode& GetCurrentlyEnteredHackCode() const { return m_currentHackCode; }
    // Keeps the last message after the status has returned to NotStarted, so read it together with
    // GetHackStatus.
    HackCompleteMessage GetHackCompleteMessage() const { return m_hackCompleteMessage; }
    // Null for an index out of range. The pointer goes into the vector of saved codes, so adding
    // or removing a code can invalidate it.
    const HackCode* GetSavedCode(int i) const;
    // Duplicates are not filtered out; a code added twice has to be removed twice.
    void AddSavedHackCode(const HackCode& code) { m_knownHackCodes.push_back(code); }
    void RemoveSavedHackCode(const HackCode& code);
    void OnAutohackFinish();
    void OnHackSuccessfulFinish(HackableObject* hackedObject);
    bool IsShowingHackBeam() const { return m_isShowingHackBeam; }
    float GetHackSpeed() const { return m_hackSpeed; }

    void DoCallFighters();
    void DoCallCruiser();

    SystemTimedSkill& GetCallFightersRecharge() { return m_callFightersSkillRecharge; }
    SystemTimedSkill& GetCallCruiserRecharge() { return m_callCruiserSkillRecharge; }
    SystemTimedSkill& GetPerformanceAnalyseRecharge() { return m_performanceAnalyseSkillRecharge; }
    SystemTimedSkill& GetAutoTagTimer() { return m_autoTagSkillRecharge; }
    SystemTimedSkill& GetAutoHackTimer() { return m_autoHackSkillRecharge; }
    SystemTimedSkill& GetScanTimer() { return m_scanSkillRecharge; }
    const StationAlert& GetScanningAlert() const { return m_scanningAlert; }
    const StationAlert& GetScanReadyAlert() const { return m_scanReadyAlert; }
    CommsStationRoutes& GetRoutes() { return m_routes; }

    std::string m_friendlyFighterPrefab;
    std::string m_friendlyCruiserPrefab;
    float m_friendlyFighterSpawnDistance = 0.0f;
    float m_verticality = 0.5f;
    int32_t m_numToSpawn = 0;
    // An interval in seconds despite its name: at 3 the second tag comes 3 s after the first, so a
    // larger value tags less often.
    float m_autoTagFrequency = 3.0f;
    engine::Handle<engine::GameObject> m_scannerHierarchy;
    engine::Handle<engine::GameObject> m_hackerHierarchy;
    std::vector<std::string> m_friendlyFighterEntryVoiceLines;
    std::vector<std::string> m_cruiserEntryVoiceLines;
    // The three base times hold at hack speed 1; at speed 2 they last 4, 4 and 2 s.
    float m_hackTimeBaseConnection = 8.0f;
    float m_hackTimeBaseSending = 8.0f;
    float m_hackTimeShowResult = 4.0f;
    ComparableAsset* m_hackSpeedSkill = nullptr;
    SystemTimedSkill m_autoTagSkillRecharge;
    SystemTimedSkill m_callFightersSkillRecharge;
    SystemTimedSkill m_callCruiserSkillRecharge;
    SystemTimedSkill m_performanceAnalyseSkillRecharge;
    SystemTimedSkill m_scanSkillRecharge;
    SystemTimedSkill m_autoHackSkillRecharge;
    // The bare interface pointer cannot tell that its object was destroyed. The handle beside it
    // can, and the flag separates a component that has gone from a scannable that was not a
    // component. The latter has to be cleared with SetScannable before it dies.
    ICommsScannable* m_scannableAvailable = nullptr;
    engine::Handle<engine::Component> m_scannableComponent;
    bool m_scannableIsComponent = false;
    CommsStationRoutes m_routes;
    float m_autoTagTimer = 0.0f;
    StationAlert m_scanningAlert;
    StationAlert m_scanReadyAlert;
    bool m_showingScanningAlert = false;
    bool m_showScanReadyAlert = false;
    std::vector<HackCode> m_knownHackCodes;
    // A handle, so a destroyed object reads as null and UpdateHack treats it as a lost connection.
    engine::Handle<HackableObject> m_hackableObject;
    HackCode m_currentHackCode;
    HackCompleteMessage m_hackCompleteMessage = HackCompleteMessage::Off;
    float m_hackTimer = 0.0f;
    float m_hackTimerMax = 0.0f;
    // The beam state last applied to m_hackerHierarchy, which is switched on a change alone. The
    // hierarchy must therefore start inactive to match.
    bool m_isShowingHackBeam = false;
    const InteractiveItemUser* m_lastOccupiedBy = nullptr;
    // Divisor of the hack times, so it must stay above zero.
    float m_hackSpeed = 1.0f;
    CurrentHackStatus m_currentHackStatus = CurrentHackStatus::NotStarted;

    // Uniform draws, replaceable for repeatable tests: an index in [0, count) and a value in [lo, hi].
    std::function<int(int)> m_randomIndex;
    std::function<float(float, float)> m_randomRange;

private:
    CommsServices& Comms() const;
    int PickIndex(int count) const;
    float PickRange(float lo, float hi) const;
    engine::Vector3 RandomOffset() const;
    void UpdateHack(float dt);
    void UpdateScanAlerts();
    void AimBeams();
    void UpdateAutoTag(float dt);
    void OnScanStart();
    void OnScanCancelled();
    void OnScanEnd();
    void SetHierarchyActive(const engine::Handle<engine::GameObject>& hierarchy, bool active);
    void BackAwayFrom(const engine::Vector3& from);
};
