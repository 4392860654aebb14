// The brain of an enemy boarder: ticks its health, chooses its next instruction whenever its queue
// runs dry and reacts to its death (experience for the crew, a crew line, statistics, the death
// instruction). The kinds of boarder derive from it.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class Transform;
}
class CharacterAvatar;
class CharacterHackBeamAttack;
class EnemyBoarderVoiceAudio;
class InstructionBase;
class OnBoardProjectileLauncher;

class EnemyBoarderController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Tick(float deltaTime);

    virtual void QueueAttack(const InstructionBase* relatedTo) = 0;
    virtual void HandleDeath(const DamageInformation* info) = 0;
    virtual void DoBehaviourUpdate(float deltaTime) = 0;
    virtual bool IsAndroidSpeech() const = 0;
    virtual bool CanSurviveInSpace() const { return false; }
    // Keeps instruction memory ready for what this boarder queues (count 1), or gives it up (-1).
    virtual void ReserveInstructionMemory(int count);

    // Brings the boarder aboard from a docked ship: held still, it steps from `start` (off the
    // walkable floor) onto the floor at `end`; its brain takes over once it stands there.
    void StartBoarding(const engine::Transform& start, const engine::Transform& end);

    // Subscribed to the health's death; the record may be none.
    void DoDead(const DamageInformation* info);

    int GetXPGainedOnDeath() const { return m_xpGainedOnDeath; }
    engine::Component* GetSoftCollider() const { return m_softCollider.Get(); }
    OnBoardProjectileLauncher* GetWeapon() const;
    EnemyBoarderVoiceAudio* GetVoiceAudio() const;
    CharacterHackBeamAttack* GetHackBeam() const;
    CharacterAvatar* GetAvatar() const;
    void SetStartWait(float startBehaviourDelay) { m_startWait = startBehaviourDelay; }
    void SetSoftColliderOn(bool on);

    // The boarder controller on a character's object, or none.
    static EnemyBoarderController* Of(const CharacterAvatar* avatar);

    engine::Handle<CharacterAvatar> m_avatar;
    // The avatar beside this one when none is authored: found on first use, not on every tick.
    mutable engine::Handle<CharacterAvatar> m_ownAvatar;
    // The mission's balance influencer for this boarder (answered through the services).
    engine::Handle<engine::Component> m_balanceInfluencer;
    // The floating experience label shown at death (an in-mission experience overlay).
    PoolTemplate m_xpGainOverlay;
    int m_xpGainedOnDeath = 0;
    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;
    // Raised while the boarder is enabled; empty for none.
    std::string m_musicTrigger;
    engine::Handle<engine::Component> m_softCollider;
    engine::Handle<OnBoardProjectileLauncher> m_weapon;
    engine::Handle<CharacterHackBeamAttack> m_hackBeamAttack;
    float m_startWait = 0.0f;

private:
    void ShowExperienceLabel() const;
    engine::SubscriptionId m_deadSubscription = 0;
    int32_t m_orXpGainOverlay = 0;
    // Withdrawn only what was raised, so a disable without an enable never counts the music down.
    bool m_musicRaised = false;
    bool m_reservedInstructionMemory = false;
};
