/*
 * Runs a planted bomb from its start to one of two endings, a blast or a disarm. Once Start has
 * registered the bomb with UpdateList, ticks advance an elapsed clock at a stored pace. Starting a
 * disarm contract sets that pace to zero and cancelling restores it, so a stopped count-down
 * resumes where it stood. Both endings pass through DestroyBomb, which frees the bomb site and
 * destroys the object. OnDestroy repeats that release for a bomb removed some other way, and also
 * removes the overlay.
 */
#include "game/crew/boarders/AndroidBombInteractive.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/ship/systems/IShipSystemHealth.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(AndroidBombInteractive);

// Visits the base fields first, then the tunable values. Running state such as the target, the
// elapsed clock and the disarm work is left out.
void AndroidBombInteractive::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_disarmOverlayPrefab", m_disarmOverlayPrefab);
    engine::Field(v, "m_disarmTimeStandardSeconds", m_disarmTimeStandardSeconds);
    engine::Field(v, "m_detonationTime", m_detonationTime);
    engine::Field(v, "m_animationTriggers", m_animationTriggers);
    engine::Field(v, "m_explodeRange", m_explodeRange);
    engine::Field(v, "m_maxDamage", m_maxDamage);
    engine::Field(v, "m_minDamage", m_minDamage);
    engine::Field(v, "m_disarmEffect", m_disarmEffect);
}

ShipSystemOverlayWithProgress* AndroidBombInteractive::GetDisarmOverlay() const { return m_disarmOverlay.Get(); }

// The pace that stretches the 10-second animation over the detonation time: 30 seconds gives 10 /
// 30, about 0.33, so the clock reaches 10 after 30 real seconds.
float AndroidBombInteractive::CountDownSpeed() const {
    // A bomb set to go off at once explodes at the first tick.
    return m_detonationTime > 0.0f ? c_countDownAnimationLength / m_detonationTime : 1.0e6f;
}

// Keeps the clock and the animation at one pace; changing either alone would let the visible
// count-down drift from the real one.
void AndroidBombInteractive::SetCountDownSpeed(float speed) {
    m_countDownSpeed = speed;
    if (EnemyAndroidBombBotAnimationTriggers* triggers = m_animationTriggers.Get()) triggers->ScaleTimescale(speed);
}

void AndroidBombInteractive::Start() {
    if (m_started) return;
    m_started = true;
    if (engine::ContentLibrary* content = engine::ContentLibrary::Current(); content && m_disarmOverlayPrefab)
        if (engine::GameObject* overlay =
                content->Instantiate(*m_disarmOverlayPrefab, nullptr, GetGameObject().GetScene())) {
            // The overlay is created without a parent, so it does not go away with the bomb. This
            // handle is what OnDestroy uses to remove it.
            m_overlayObject = overlay;
            overlay->SetActive(true);
            if (auto* status = overlay->GetComponent<ShipSystemOverlayWithProgress>()) {
                m_disarmOverlay = status;
                // Stays hidden until StartContractInternal enables it.
                status->SetEnabled(false);
            }
            if (auto* track = overlay->GetComponent<TrackUIElementToWorldObject>()) track->SetUp(&GetTransform());
        }
    UpdateList::RegisterUpdate(this);
    if (EnemyAndroidBombBotAnimationTriggers* triggers = m_animationTriggers.Get()) triggers->BeginDetonation();
    // A disarm may already have begun before Start runs; the pace must then stay at zero.
    SetCountDownSpeed(m_isDisarming ? 0.0f : CountDownSpeed());
    m_orDisarmEffect = m_disarmEffect.GetInstanceID();
}

void AndroidBombInteractive::OnDestroy() {
    // The site is cleared only while it still holds this bomb, so a later bomb planted there keeps
    // its place. After DestroyBomb has released the site this does nothing.
    if (OnBoardBombTarget* target = m_target.Get(); target && target->m_bombAtSite == this)
        target->SetBombAtSite(nullptr);
    UpdateList::DeregisterUpdate(this);
    if (engine::GameObject* overlay = m_overlayObject.Get())
        if (engine::Runtime* rt = engine::Runtime::TryCurrent()) rt->Destroy(overlay);
    InteractiveItem::OnDestroy();
}

// Links both ways: the bomb remembers its site and the site its bomb. The bomb also takes over the
// site's navigation area.
void AndroidBombInteractive::SetTarget(OnBoardBombTarget* target) {
    m_target = target;
    if (!target) return;
    target->SetBombAtSite(this);
    SetNavMeshAreaOverride(target->GetNavMeshArea());
}

float AndroidBombInteractive::GetContractProgress() const {
    return m_disarmTimeStandardSeconds > 0.0f ? engine::Mathf::Clamp01(m_disarmTime / m_disarmTimeStandardSeconds)
                                              : 1.0f;
}

// The character may not be a CharacterAvatar; the work then runs at speed 1 with no one to animate
// or anchor.
void AndroidBombInteractive::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    m_isDisarming = true;
    CharacterAvatar* avatar = dynamic_cast<CharacterAvatar*>(ic.m_forCharacter.Get());
    m_isBeingDisarmedBy = avatar;
    m_currentContractSpeedMultiplier = avatar ? avatar->GetRepairSpeedBoost() : 1.0f;
    if (CharacterAnimation* animation = avatar ? avatar->GetAnimation() : nullptr)
        animation->SetRepairSpeedMultiplier(m_currentContractSpeedMultiplier + 1.0f);
    SetCountDownSpeed(0.0f);
    // Shown from the first disarm on, so the crew see the work done and lost.
    if (ShipSystemOverlayWithProgress* overlay = m_disarmOverlay.Get()) overlay->SetEnabled(true);
}

bool AndroidBombInteractive::PumpContract(InteractionContract&, InteractionPosition*) {
    return PumpContract(static_cast<float>(engine::Time::DeltaTime()));
}

// Adds one step of work and answers whether it is complete. With a multiplier of 1.5 and 5
// standard seconds, the work takes about 3.3 real seconds. The comparison is strict, so reaching
// exactly 5 is not yet enough.
bool AndroidBombInteractive::PumpContract(float deltaTime) {
    if (CharacterAvatar* avatar = m_isBeingDisarmedBy.Get()) {
        // The anchoring factor holds for one frame, so it is applied again at each pump, along
        // with the repair animation.
        if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetIsRepairingFloor();
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetAnchoringFactorForFrame(0.8f);
    }
    m_disarmTime += deltaTime * m_currentContractSpeedMultiplier;
    if (ShipSystemOverlayWithProgress* overlay = m_disarmOverlay.Get()) overlay->SetProgress(GetContractProgress());
    return m_disarmTime > m_disarmTimeStandardSeconds;
}

void AndroidBombInteractive::FinishContractInternal(InteractionContract&, InteractionPosition*) {
    m_isDisarming = false;
    m_isBeingDisarmedBy = nullptr;
    // The effect takes its position from this bomb's transform, so it is placed before the bomb is
    // destroyed.
    ShowDisarmEffect();
    DestroyBomb();
}

void AndroidBombInteractive::ShowDisarmEffect() const {
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !m_disarmEffect.IsSet()) return;
    // Uses the id stored by Start, or asks the template when that is still zero.
    const int32_t id = m_orDisarmEffect != 0 ? m_orDisarmEffect : m_disarmEffect.GetInstanceID();
    engine::GameObject* effect = pools->GetFromPoolNoReparent(m_disarmEffect, id);
    if (!effect) return;
    engine::Transform& t = effect->GetTransform();
    // Parented to the ship, not to the bomb, so that it outlives the bomb and moves with the ship.
    t.SetParent(PositionConverter::GetCurrentShip(), true);
    t.SetPosition(GetTransform().GetPosition());
    t.SetLocalRotation(engine::Quaternion::Identity);
}

void AndroidBombInteractive::CancelContract(InteractionContract& ic) {
    InteractiveItem::CancelContract(ic);
    m_isBeingDisarmedBy = nullptr;
    m_isDisarming = false;
    m_disarmTime = 0.0f;  // the work is lost
    if (ShipSystemOverlayWithProgress* overlay = m_disarmOverlay.Get()) overlay->SetNotProgressing();
    // Only the pace is restored; the elapsed clock keeps its value, so a disarm attempt delays the
    // blast but does not reset it.
    SetCountDownSpeed(CountDownSpeed());
}

void AndroidBombInteractive::Tick() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AndroidBombInteractive::Tick(float deltaTime) {
    // While a disarm is under way neither the clock nor the animation's signal can set the bomb
    // off.
    if (m_exploded || m_isDisarming) return;
    m_countDownElapsed += deltaTime * m_countDownSpeed;
    EnemyAndroidBombBotAnimationTriggers* triggers = m_animationTriggers.Get();
    // Without an animation to report the moment, the count-down's own clock does.
    const bool due = triggers ? triggers->ShouldExplode() || m_countDownElapsed >= c_countDownAnimationLength
                              : m_countDownElapsed >= c_countDownAnimationLength;
    if (due) Explode();
}

void AndroidBombInteractive::Explode() {
    // Set first, so that a further tick cannot explode the bomb again.
    m_exploded = true;
    OnBoardBombTarget* target = m_target.Get();
    if (IShipSystemHealth* health = target ? target->GetSystemHealthAffected() : nullptr) {
        if (auto* reactor = dynamic_cast<ShipSystemHealthReactor*>(health)) {
            // In a casual campaign the reactor is spared this step, though the splash damage below
            // still follows.
            if (!EnemyBoarderServices::Get().IsCasualCampaign()) reactor->GoSubCritical();
        } else {
            health->ForceDestroy();
        }
    }
    DamageInformation info;
    info.m_damageType = DamageType::InitialDoSplash;
    info.m_damageSource = DamageSource::ShipWeaponStandard;
    info.m_damageTeam = DamageTeam::All;
    info.m_effectHintType = EffectHintType::NoEffect;
    info.m_splashSize = m_explodeRange;
    info.m_maxDamage = m_maxDamage;
    info.m_minDamage = m_minDamage;
    const engine::Vector3 at = GetGameObject().GetTransform().GetPosition();
    DamageSphere::DoSphereDamageSecondary(at, info, 1.0f, nullptr, DamageLayers::Get().ForTeam(DamageTeam::All));
    // The blast's look grows with its reach.
    if (engine::GameObject* boom = EnemyBoarderServices::Get().DoBombBotBoom(at, PositionConverter::GetCurrentShip()))
        boom->GetTransform().SetLocalScale(engine::Vector3::One * (m_explodeRange * 0.25f));
    DestroyBomb();
}

void AndroidBombInteractive::DestroyBomb() {
    if (OnBoardBombTarget* target = m_target.Get(); target && target->m_bombAtSite == this)
        target->SetBombAtSite(nullptr);
    UpdateList::DeregisterUpdate(this);
    if (engine::Runtime* rt = engine::Runtime::TryCurrent()) rt->Destroy(&GetGameObject());
}
