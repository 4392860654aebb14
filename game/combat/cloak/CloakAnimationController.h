// A cloaking ship's cloak: stealthed in the target registry, drawn see-through and with some parts
// hidden while cloaked. It wants to be cloaked except while it holds a station beside the player
// ship or makes an attack run; an EMP on it, or a hacked cloak generator (the global disable),
// forces it into view. Each change plays its clip and sound, and the see-through look fades with
// the clip: in while uncloaking, out while cloaking.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine
class CloakHackState;
class CloakMaterialSetter;
class NonPlayerShipInstructionAlignToPlayer;
class NonPlayerShipInstructionFlyByAttack;
class SetActiveWrapper;
class TargetIdentifier;

class CloakAnimationController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void SetCloakActive(bool active) { m_cloakActiveTarget = active; }
    bool IsCloakActive() const { return m_cloakActive; }
    bool GetCloakActiveTarget() const { return m_cloakActiveTarget; }

    static void SetCloaksGloballyDisabled(bool disabled) { s_cloakGloballyDisabled = disabled; }
    static bool GetCloaksGloballyDisabled() { return s_cloakGloballyDisabled; }

    engine::Handle<TargetIdentifier> m_targetSelf;
    engine::Handle<engine::ClipPlayer> m_animation;
    std::string m_engageCloakAnimationClip;
    std::string m_disengageCloakAnimationClip;
    engine::Handle<CloakMaterialSetter> m_materialSetter;
    bool m_startCloaked = true;
    std::vector<engine::Handle<engine::GameObject>> m_disableWhenCloakActive;
    engine::Handle<NonPlayerShipInstructionFlyByAttack> m_flyByAttack;
    engine::Handle<NonPlayerShipInstructionAlignToPlayer> m_alignmentBehaviour;
    std::string m_activateCloakAudioEvent;
    std::string m_deactivateCloakAudioEvent;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<SetActiveWrapper> m_hideWhenStealthed;
    bool m_cloakActive = false;
    bool m_cloakActiveTarget = false;

private:
    void ChangeTo(bool cloaked);
    void ShowParts(bool cloaked);
    void Unsubscribe();
    // The share of the current clip played, 1 when none plays.
    float ClipProgress() const;

    // Shared by every mission of the run; the hack state clears it when it comes and goes.
    static inline bool s_cloakGloballyDisabled = false;

    engine::Handle<CloakHackState> m_hackState;
    engine::SubscriptionId m_aligned = 0;
    engine::SubscriptionId m_lostAlignment = 0;
    engine::SubscriptionId m_preparingToFire = 0;
    engine::SubscriptionId m_finishedAttack = 0;
};
