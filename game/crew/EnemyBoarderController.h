// The brain of an enemy boarder: ticks its health, chooses its next instruction whenever its queue
// runs dry and reacts to its death (experience for the crew, a crew line, statistics, the death
// instruction). The kinds of boarder derive from it.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/pools/PoolTemplate.h"

class CharacterAvatar;
class CharacterHackBeamAttack;
class EnemyBoarderVoiceAudio;
class InstructionBase;
class OnBoardProjectileLauncher;

class EnemyBoarderController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Tick(float deltaTime);

    virtual void QueueAttack(const InstructionBase* relatedTo) = 0;
    virtual void HandleDeath(const DamageInformation* info) = 0;
    virtual void DoBehaviourUpdate(float deltaTime) = 0;
    virtual bool IsAndroidSpeech() const = 0;
    virtual bool CanSurviveInSpace() const { return false; }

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
    // The floating experience label shown at death (an in-mission experience overlay).
    PoolTemplate m_xpGainOverlay;
    int m_xpGainedOnDeath = 0;
    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;
    engine::Handle<engine::Component> m_softCollider;
    engine::Handle<OnBoardProjectileLauncher> m_weapon;
    engine::Handle<CharacterHackBeamAttack> m_hackBeamAttack;
    float m_startWait = 0.0f;

private:
    void ShowExperienceLabel() const;
    engine::SubscriptionId m_deadSubscription = 0;
    int32_t m_orXpGainOverlay = 0;
};
