/*
 * Keeps a health pool in front of a crew member that absorbs direct hits and refills after a quiet
 * spell. Start takes the shield's details from the holster slot and subscribes to the damage
 * receiver; without a shield it hides the visuals and does no more. From then on, hits lower the
 * health through OnDamage, while Tick waits, recharges and recolours. The two share m_health and
 * m_timeSinceHit, and the colliders are off from the moment health reaches zero until the first
 * step of the next recharge.
 */
#include "game/crew/equipment/CharacterPersonalShield.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPersonalShield.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/util/ReusableGradient.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(CharacterPersonalShield);

CharacterPersonalShield::~CharacterPersonalShield() = default;

void CharacterPersonalShield::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_enableHierarchy", m_enableHierarchy);
    engine::Field(v, "m_damageable", m_damageable);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_colliders", m_colliders);
    engine::Field(v, "m_shieldColourGradient", m_shieldColourGradient);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_hitAudioEvent", m_hitAudioEvent);
    engine::Field(v, "m_destroyAudioEvent", m_destroyAudioEvent);
    engine::Field(v, "m_shieldAnimations", m_shieldAnimations);
    engine::Field(v, "m_hitEffect", m_hitEffect);
    engine::Field(v, "m_rechargeStartEffect", m_rechargeStartEffect);
    engine::Field(v, "m_rechargeFinishEffect", m_rechargeFinishEffect);
    engine::Field(v, "m_destroyedEffect", m_destroyedEffect);
    engine::Field(v, "m_transformToMove", m_transformToMove);
    engine::Field(v, "m_transformToFollow", m_transformToFollow);
}

void CharacterPersonalShield::Start() {
    CharacterAvatar* avatar = m_avatar.Get();
    CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr;
    CrewEquipmentSetUp* gear = data ? CrewEquipmentSetUp::From(data->GetEquipment()) : nullptr;
    CrewEquipmentCatalogueItem* holster =
        gear ? gear->GetItem(CrewEquipmentCatalogueItem::CrewEquipmentType::HolsterItem) : nullptr;
    const CrewEquipmentHolsterItemDetails* details = holster ? holster->GetHolsterItemDetails() : nullptr;
    if (details && details->GetHolsterItemType() == CrewEquipmentHolsterItemDetails::HolsterType::PersonalShield)
        m_shieldDetails = dynamic_cast<const CrewEquipmentHolsterItemPersonalShield*>(details);
    SetActiveWrapper* visuals = m_enableHierarchy.Get();
    // Done before the early return, so the visuals are also switched off for a wearer with no
    // shield.
    if (visuals) visuals->SetActiveFast(m_shieldDetails != nullptr);
    if (!m_shieldDetails) return;
    if (DamageReceiver* receiver = m_damageable.Get())
        if (DamageReceiver::DamageEvent* hits = receiver->GetDamageEvent())
            m_damageSubscription = hits->Subscribe(
                [this](const DamageInformation& info, float amount, engine::Vector3 position, engine::Vector3 normal,
                       bool isDirect) { OnDamage(info, amount, position, normal, isDirect); });
    m_health = m_shieldDetails->GetStartingHealth();
    if (engine::Renderer* renderer = m_renderer.Get()) {
        if (engine::Material* shared = renderer->GetSharedMaterial()) {
            // The shield gets its own copy of the material, since Tick writes a colour into it and
            // would otherwise tint everything else drawn with the shared one.
            m_material = shared->CreateInstance();
            renderer->SetSharedMaterial(m_material.get());
        }
    }
}

void CharacterPersonalShield::OnDestroy() {
    // The receiver may outlive the shield: its hits must not reach a destroyed one.
    if (DamageReceiver* receiver = m_damageable.Get())
        if (DamageReceiver::DamageEvent* hits = receiver->GetDamageEvent()) hits->Unsubscribe(m_damageSubscription);
    m_damageSubscription = 0;
}

void CharacterPersonalShield::OnEnable() { UpdateList::RegisterUpdate(this); }
void CharacterPersonalShield::OnDisable() { UpdateList::DeregisterUpdate(this); }

// An empty event name means no sound. Without a voice component the sound is posted on the shield
// itself.
void CharacterPersonalShield::Post(const std::string& event) const {
    if (event.empty()) return;
    const engine::Component* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? static_cast<const engine::Object*>(voice) : this);
}

// With stopCurrent the running clips are stopped first, so the destroyed effect is not mixed with
// a hit effect still playing.
void CharacterPersonalShield::PlayEffect(const std::string& clip, bool stopCurrent) {
    engine::ClipPlayer* animations = m_shieldAnimations.Get();
    if (!animations || clip.empty()) return;
    if (stopCurrent) animations->Stop();
    animations->Play(clip);
}

// Handles that no longer resolve are skipped, so the list may contain empty entries.
void CharacterPersonalShield::SetColliderStatus(bool enabled) {
    for (const auto& handle : m_colliders)
        if (engine::Collider* collider = handle.Get()) collider->SetEnabled(enabled);
}

// Gives 0 to 1 for the colour gradient. Without details, or with a starting health of zero or
// less, it returns 0 and avoids the division.
float CharacterPersonalShield::GetNormalisedHealth() const {
    if (!m_shieldDetails || m_shieldDetails->GetStartingHealth() <= 0.0f) return 0.0f;
    return m_health / m_shieldDetails->GetStartingHealth();
}

void CharacterPersonalShield::OnDamage(const DamageInformation& info, float amount, const engine::Vector3&,
                                       const engine::Vector3&, bool isDirect) {
    // Indirect damage and empty hits neither cost health nor delay the recharge.
    if (!isDirect || amount <= 0.0f) return;
    Post(m_hitAudioEvent);
    // The damage source decides how hard it strikes shields: an amount of 5 with a multiplier of 2
    // takes 10 health.
    m_health -= info.m_shieldMultiplier * amount;
    if (m_health <= 0.0f) {
        Post(m_destroyAudioEvent);
        PlayEffect(m_destroyedEffect, true);
        SetColliderStatus(false);
        // Clamped so that the next recharge starts from exactly zero. Damage beyond what was left
        // is not stored as a debt.
        m_health = 0.0f;
    } else {
        PlayEffect(m_hitEffect);
    }
    // Restarts the wait before recharging, for a hit that broke the shield as well as for one it
    // survived.
    m_timeSinceHit = 0.0f;
}

void CharacterPersonalShield::Tick() {
    if (!m_shieldDetails) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    CharacterAvatar* avatar = m_avatar.Get();
    const CharacterHealthState* wearer = avatar ? avatar->GetHealthState() : nullptr;
    // Damage to the wearer postpones the recharge too, even when the shield itself was not hit.
    if (wearer && wearer->WasDamagedThisFrame()) m_timeSinceHit = 0.0f;
    engine::Transform* move = m_transformToMove.Get();
    engine::Transform* follow = m_transformToFollow.Get();
    if (move && follow) move->SetLocalPosition(GetTransform().InverseTransformPoint(follow->GetPosition()));

    const float full = m_shieldDetails->GetStartingHealth();
    // A broken shield uses its own delay. The choice is made afresh each tick from the current
    // health, before any recharge is added.
    const float delay = m_health > 0.0f ? m_shieldDetails->GetRechargeStartDelay()
                                        : m_shieldDetails->GetRechargeStartFromZeroHealthDelay();
    bool recharged = false;
    if (m_health < full && m_timeSinceHit > delay) {
        // Must be read before health is added, because afterwards the shield no longer looks empty
        // and its colliders would stay off.
        const bool fromZero = m_health <= 0.0f;
        // The rate is a share of full health per second: with full 40, rate 0.25 and a step of 0.1
        // seconds, one point is added.
        m_health += full * m_shieldDetails->GetRechargeRate() * dt;
        recharged = true;
        if (m_health > full) {
            m_health = full;
            // Health below full is required to enter this block, so the finish effect plays once
            // and not on each tick at full health.
            PlayEffect(m_rechargeFinishEffect);
            // A recharge from zero that fills in one step must still make the bubble block again.
            if (fromZero) SetColliderStatus(true);
        } else if (!m_rechargedLastFrame) {
            // Plays only on the first step of a recharge. A step from zero is such a first step,
            // since the hit that emptied the shield reset the timer and so interrupted any
            // recharge under way.
            PlayEffect(m_rechargeStartEffect);
            if (fromZero) SetColliderStatus(true);
        }
    }
    // Advanced after the delay test, so the tick following a hit still sees zero and cannot
    // recharge.
    m_timeSinceHit += dt;
    // Cleared by any tick without recharge, so a recharge resumed after a hit announces itself
    // again.
    m_rechargedLastFrame = recharged;

    if (!m_material) return;
    // A broken shield is set to black explicitly rather than to the low end of the gradient. With
    // health left but no gradient, the colour is not changed.
    if (m_health <= 0.0f)
        m_material->SetColor("_Color", engine::Color(0, 0, 0, 1));
    else if (m_shieldColourGradient)
        m_material->SetColor("_Color", m_shieldColourGradient->GetGradient().Evaluate(GetNormalisedHealth()));
}
