// An escape pod's panel: launch the pod or call the launch off, the countdown to launch, and the
// chance that the pod is recovered from where the ship is now.
#pragma once

#include "engine/core/Handle.h"
#include "game/control/panels/StationPanel.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class EscapePodStation;
class SetActiveWrapper;
class TextSetter;
class UISelectable;
class ValueToTextColour;

class EscapePodStationPanel : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void Eject();
    void CancelEject();
    void UpdatePanel();
    EscapePodStation* GetEscapePod() const;

    // The chance a pod launched here is picked up: certain on an away-team excursion, none in an
    // area that blocks call-ins or with no recorded route back to the start, certain in the start
    // area, `startChance` one jump away and `perJump` less for each further jump.
    static float RecoveryChance(bool awayTeamMode, bool areaBlocksCallIns, int jumps, float startChance, float perJump);
    // The launch countdown as the panel writes it, whole seconds and hundredths: 4.5 s is {4, 50}.
    static void CountdownParts(float seconds, int& whole, int& hundredths);

    engine::Handle<UISelectable> m_ejectButton;
    engine::Handle<UISelectable> m_cancelEjectButton;
    engine::Handle<TextSetter> m_countdownSetter;
    engine::Handle<SetActiveWrapper> m_dockedWithShipHierarchy;
    engine::Handle<SetActiveWrapper> m_preppingLaunchHierarchy;
    engine::Handle<TextSetter> m_survivalChanceText;
    engine::Handle<ValueToTextColour> m_textColor;
    // The recovery figures of a pod that no fitted upgrade describes.
    float m_recoveryStartChance = 0.8f;
    float m_recoveryMultiplierPerJump = 0.75f;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_countdownTime{true};
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_autoRecoveryChance{"{0}%", false};
    const void* m_lastAreaDataCalculatedFor = nullptr;
    engine::Handle<Station> m_lastStation;

private:
    struct Subscription {
        engine::Handle<UISelectable> button;
        engine::SubscriptionId id;
    };
    Subscription m_eject;
    Subscription m_cancel;
    bool m_chanceComputed = false;
};
