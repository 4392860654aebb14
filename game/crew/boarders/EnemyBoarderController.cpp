/*
 * Holds what the kinds of boarder share, from waking to death. Awake subscribes DoDead to the
 * health, Tick updates the health and then the kind's behaviour, and a death hands out its shared
 * results before the kind's HandleDeath runs. What Awake and OnEnable take (the subscription, the
 * instruction memory, the music trigger) is given back in OnDestroy and OnDisable, with flags so
 * that the memory and the music are returned only if they were taken.
 */
#include "game/crew/boarders/EnemyBoarderController.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/combat/CharacterHackBeamAttack.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"
#include "game/crew/instructions/CharacterInstructioEnterFromDocked.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/crew/hub/IInMissionXPGainedOverlay.h"
#include "game/crew/combat/OnBoardProjectileLauncher.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/navigation/PositionConverter.h"

void EnemyBoarderController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_balanceInfluencer", m_balanceInfluencer);
    engine::Field(v, "m_xpGainOverlay", m_xpGainOverlay);
    engine::Field(v, "m_xpGainedOnDeath", m_xpGainedOnDeath);
    engine::Field(v, "m_voiceAudio", m_voiceAudio);
    engine::Field(v, "m_musicTrigger", m_musicTrigger);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_weapon", m_weapon);
    engine::Field(v, "m_hackBeamAttack", m_hackBeamAttack);
}

// The authored avatar wins. Otherwise the component found beside this one is cached in a mutable
// handle, which lets this const getter fill it; while none is found, each call searches again.
CharacterAvatar* EnemyBoarderController::GetAvatar() const {
    if (CharacterAvatar* a = m_avatar.Get()) return a;
    if (!m_ownAvatar) m_ownAvatar = GetComponent<CharacterAvatar>();
    return m_ownAvatar.Get();
}

OnBoardProjectileLauncher* EnemyBoarderController::GetWeapon() const { return m_weapon.Get(); }
EnemyBoarderVoiceAudio* EnemyBoarderController::GetVoiceAudio() const { return m_voiceAudio.Get(); }
CharacterHackBeamAttack* EnemyBoarderController::GetHackBeam() const { return m_hackBeamAttack.Get(); }

EnemyBoarderController* EnemyBoarderController::Of(const CharacterAvatar* avatar) {
    return avatar ? avatar->GetEnemyBoarderController() : nullptr;
}

void EnemyBoarderController::Awake() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    // A boarder whose avatar is absent or gives no health still dies properly through the health
    // on its own object. OnDestroy repeats this same lookup to find where to unsubscribe.
    if (!health) health = GetGameObject().GetComponent<CharacterHealthState>();
    if (health) m_deadSubscription = health->OnDead.Subscribe(this, &EnemyBoarderController::DoDead);
    // Taken once here and used by ShowExperienceLabel as the id it asks the pool with.
    m_orXpGainOverlay = m_xpGainOverlay.GetInstanceID();
    EnemyBoarderServices& services = EnemyBoarderServices::Get();
    // The influencer counts as 1 from waking until DoDead sets it to 0.
    if (const engine::Component* influencer = m_balanceInfluencer.Get())
        services.SetBalanceInfluencerValue(influencer, 1.0f);
    if (m_xpGainedOnDeath != 0) services.PrepareExperienceLabel(m_xpGainedOnDeath);
    // A virtual call, so a kind that overrides it reserves for its own instructions too. The flag
    // set next makes OnDestroy give back exactly one reservation, and none if Awake never ran.
    ReserveInstructionMemory(1);
    m_reservedInstructionMemory = true;
}

void EnemyBoarderController::OnEnable() {
    if (m_musicTrigger.empty() || m_musicRaised) return;
    EnemyBoarderServices::Get().SetMusicTrigger(m_musicTrigger, true);
    m_musicRaised = true;
}

void EnemyBoarderController::OnDisable() {
    if (!m_musicRaised) return;
    EnemyBoarderServices::Get().SetMusicTrigger(m_musicTrigger, false);
    m_musicRaised = false;
}

void EnemyBoarderController::OnDestroy() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    if (!health) health = GetGameObject().GetComponent<CharacterHealthState>();
    if (health) health->OnDead.Unsubscribe(m_deadSubscription);
    m_deadSubscription = 0;
    // OnDestroy is an engine callback and not the C++ destructor, so the kind's override is still
    // reached here and the -1 matches the 1 from Awake.
    if (m_reservedInstructionMemory) ReserveInstructionMemory(-1);
    m_reservedInstructionMemory = false;
}

// A party fights and falls together: room for each boarder's death, kept from its arrival.
void EnemyBoarderController::ReserveInstructionMemory(int count) {
    InstructionMemory::Get().Reserve<CharacterInstructionDeadAndDestroy>(count);
}

void EnemyBoarderController::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void EnemyBoarderController::Tick(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    // Health goes first, so the behaviour decides on this frame's health. Without an avatar or
    // health the behaviour still runs.
    if (CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr) health->DoHealthUpdate(deltaTime);
    DoBehaviourUpdate(deltaTime);
}

void EnemyBoarderController::StartBoarding(const engine::Transform& start, const engine::Transform& end) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->LockMovement(nullptr, nullptr);
    InstructionRunner* runner = avatar->GetInstructionRunner();
    if (!runner) return;
    // The end pose goes in ahead of the start pose, the reverse of this method's own parameters,
    // so take care when editing the list. Both are converted from world space, positions to nav
    // mesh points and rotations to local ones.
    runner->QueueAction(MakeInstruction<CharacterInstructioEnterFromDocked>(
                            avatar, 0, PositionConverter::WorldToNavMeshPoint(end.GetPosition()),
                            PositionConverter::WorldToNavMeshPoint(start.GetPosition()),
                            PositionConverter::WorldRotationToLocalRotation(end.GetRotation()),
                            PositionConverter::WorldRotationToLocalRotation(start.GetRotation()), 0.0f, 1.0f),
                        true);
}

void EnemyBoarderController::SetSoftColliderOn(bool on) {
    // The avoidance sphere is shown or hidden with its object; an unchanged state is left alone.
    engine::Component* c = m_softCollider.Get();
    if (c && c->GetGameObject().GetActiveSelf() != on) c->GetGameObject().SetActive(on);
}

void EnemyBoarderController::ShowExperienceLabel() const {
    PoolManager* pools = PoolManager::Instance();
    // Without a pool manager or a template there is simply no label; DoDead adds the experience
    // all the same.
    if (!pools || !m_xpGainOverlay.IsSet()) return;
    // Zero means Awake recorded no id, so the template is asked for its current one.
    const int32_t id = m_orXpGainOverlay != 0 ? m_orXpGainOverlay : m_xpGainOverlay.GetInstanceID();
    engine::GameObject* label = pools->GetFromPoolNoReparent(m_xpGainOverlay, id);
    IInMissionXPGainedOverlay* overlay = label ? label->GetComponent<IInMissionXPGainedOverlay>() : nullptr;
    if (!overlay) return;
    // It stays over the point where the boarder fell as the ship moves on.
    const engine::Vector3 where = PositionConverter::WorldToNavMeshPoint(GetGameObject().GetTransform().GetPosition());
    overlay->Setup(m_xpGainedOnDeath, where, PositionConverter::GetCurrentShip());
}

// HandleDeath comes last, so the kind's own reaction starts with the influencer cleared, the
// defeat voice played and the experience given. Keep that order when adding steps, as what
// HandleDeath does differs by kind.
void EnemyBoarderController::DoDead(const DamageInformation* info) {
    EnemyBoarderServices& services = EnemyBoarderServices::Get();
    if (const engine::Component* influencer = m_balanceInfluencer.Get())
        services.SetBalanceInfluencerValue(influencer, 0.0f);
    if (EnemyBoarderVoiceAudio* voice = m_voiceAudio.Get()) voice->DoDefeatAudio();
    // A value of 25 shows the label and adds 25 to the crew's experience; 0 skips both, yet the
    // kill is still counted below.
    if (m_xpGainedOnDeath != 0) {
        ShowExperienceLabel();
        services.ModifyCurrentXP(m_xpGainedOnDeath);
    }
    // The line needs a character to credit: a death with no record, or one whose damage came from
    // no character, passes without it. The kind's IsAndroidSpeech chooses between the two
    // triggers.
    if (info && info->m_fromCharacter)
        if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
            speech->DoExternalTrigger(IsAndroidSpeech() ? SpeechExternalTrigger::EnemyBoarderKilledAndroid
                                                        : SpeechExternalTrigger::EnemyBoarderKilled,
                                      info->m_fromCharacter, nullptr);
    services.AddUserStatistic("BoardersKilled", 1);
    HandleDeath(info);
}
