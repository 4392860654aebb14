// The ship computer's voice: short lines in the mission's top bar, with the computer's own
// gibberish voice, for the reactor going sub-critical, the oxygen, gravity or shield system being
// destroyed, the hyperdrive charging and charged, and boarders first stepping aboard. Other parts
// voice their own texts through DoCustomRequest. A tutorial step can silence it.
#pragma once

#include <string>

#include "engine/core/SceneSlot.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/screens/TopBarRequest.h"

namespace engine {
class FieldVisitor;
}

// What the computer watches of the mission: the player ship's hyperspace state and the enemy
// team's on-board targets. Flight and the crew's target registry answer it.
class ShipComputerWatch : public engine::SlotMember<ShipComputerWatch> {
public:
    enum class HyperspaceState {
        Off = 0,
        ChargeRequested = 1,
        Charging = 2,
        Charged = 3,
        JumpRequested = 4,
        Jumping = 5
    };

    virtual ~ShipComputerWatch() = default;
    virtual HyperspaceState GetPlayerHyperspaceState() const = 0;
    virtual int GetEnemyTargetCount() const = 0;
    // Any enemy target stands on a square of the ship's tactical grid.
    virtual bool IsAnyEnemyTargetOnGrid() const = 0;

    // The first active one in the loaded scenes, or null.
    static ShipComputerWatch* Find();
};

class ShipComputerSpeechHooks : public OstervaineCommon::Singleton<ShipComputerSpeechHooks> {
public:
    using HyperspaceState = ShipComputerWatch::HyperspaceState;
    static constexpr const char* c_jabberEvent = "SHIPCOMPUTER_JABBER";

    struct ShipComputerSpeech {
        std::string m_namedTextStandard;
        TopBarRequestPtr m_requestCached;
        std::string m_namedTextCached;
        // The language text the kept request's line was made from: another one under the same key
        // (the language changed, or a later chunk replaced it) refreshes the line.
        PreProcessedStringPtr m_textSource;

        void VisitFields(engine::FieldVisitor& v);
        // The kept request while it was built from the current key, else a new one (kept). A kept
        // one is brought up to date: the key's current text, the speaker and the delay asked for.
        const TopBarRequestPtr& GetRequest(TopBarSpeaker* speaker, float delay);
    };

    void Awake() override;
    // Every line's request is made here, with the scene set up, so that none is made in play.
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void DoRequest(ShipComputerSpeech& speech);
    void DoCustomRequest(ProcessedStringPtr text, float delay);
    void DoSubCritical() { DoRequest(m_subCriticalSpeech); }
    void DoCritical() { DoRequest(m_criticalSpeech); }
    void DoShieldSystem() { DoRequest(m_shieldsSystemSpeech); }
    void DoOyxgenSystem() { DoRequest(m_oxygenSystemSpeech); }
    void DoGravitySystem() { DoRequest(m_gravitySystemSpeech); }
    void DoBoarders() { DoRequest(m_boardersSystemSpeech); }
    void DoBoardersNonLifeform() { DoRequest(m_boardersSystemSpeechNonLifeform); }
    void SetComputerSpeechActive(bool active);
    void CancelHyperjumpSpeech();
    bool IsComputerSpeechActive() const { return m_speechHooksActive; }

    ShipComputerSpeech m_subCriticalSpeech;
    ShipComputerSpeech m_criticalSpeech;
    ShipComputerSpeech m_oxygenSystemSpeech;
    ShipComputerSpeech m_gravitySystemSpeech;
    ShipComputerSpeech m_shieldsSystemSpeech;
    ShipComputerSpeech m_hyperdriveChargeStartSpeech;
    ShipComputerSpeech m_hyperdriveChargeCompleteSpeech;
    ShipComputerSpeech m_boardersSystemSpeech;
    ShipComputerSpeech m_boardersSystemSpeechNonLifeform;
    // The computer's name and portrait on the bar, set up in the scene.
    engine::Handle<TopBarSpeaker> m_speaker;

private:
    void Register(ShipComputerSpeech& speech, float delay);
    void Withdraw(ShipComputerSpeech& speech, float delay);

    HyperspaceState m_previousHyperspaceState = HyperspaceState::Off;
    bool m_speechHooksActive = true;
    bool m_hasValidBoarders = false;
};
