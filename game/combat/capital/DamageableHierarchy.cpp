/*
 * Compares the hull's state with the copy in m_isDestroyed once per update and acts only on a
 * change. That copy, not the hull, decides whether enabling or disabling touches the target
 * registry. Questions about destruction and health go straight to the hull, so their answers can
 * run ahead of the copy until the next Refresh.
 */
#include "game/combat/capital/DamageableHierarchy.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/tagging/TaggableItem.h"

VX_REGISTER_COMPONENT(DamageableHierarchy);

void DamageableHierarchy::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageable", m_damageable);
    engine::Field(v, "m_activeHierarchy", m_activeHierarchy);
    engine::Field(v, "m_destroyedHierarchy", m_destroyedHierarchy);
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_doExplosionOnDestroy", m_doExplosionOnDestroy);
    engine::Field(v, "m_explosionPositionOptional", m_explosionPositionOptional);
    engine::Field(v, "m_explosionOnDestroy", m_explosionOnDestroy);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_destroyAudio", m_destroyAudio);
}

// If the hull is already down, the first Refresh corrects this, as the stored state starts out
// intact.
void DamageableHierarchy::Awake() { ShowLooks(true); }

void DamageableHierarchy::OnEnable() {
    if (!m_isDestroyed) Register(true);
}

void DamageableHierarchy::OnDisable() {
    // A wreck already left the registry in Refresh.
    if (!m_isDestroyed) Register(false);
}

void DamageableHierarchy::Update() { Refresh(); }

void DamageableHierarchy::Refresh() {
    const bool destroyed = IsDestroyed();
    if (destroyed == m_isDestroyed) return;
    // Stored before anything is raised, so a subscriber that leads back into Refresh finds no
    // change and the event is not raised twice.
    m_isDestroyed = destroyed;
    if (!destroyed) {
        Register(true);
        ShowLooks(true);
        return;
    }
    ShowLooks(false);
    Register(false);
    // A subscriber may destroy this part, so the handle is checked after the event and before
    // another member is read.
    const engine::Handle<DamageableHierarchy> self(this);
    OnDestroyed.Invoke();
    if (!self) return;
    if (m_doExplosionOnDestroy)
        if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance()) {
            const engine::Transform* at = m_explosionPositionOptional.Get();
            effects->DoFxExplosion(m_explosionOnDestroy, at ? at->GetPosition() : GetTransform().GetPosition(), 1.0f);
        }
    if (!m_destroyAudio.empty()) {
        engine::GameObject* voice = m_audioVoice.Get();
        engine::Audio::PostEvent(m_destroyAudio, voice ? voice : &GetGameObject());
    }
}

bool DamageableHierarchy::IsDestroyed() const {
    const DamageableFighterShipHull* hull = m_damageable.Get();
    // A part without a hull never counts as destroyed, although GetHealthRemaining gives 0 for it.
    return hull && hull->IsDestroyed();
}

DamageableFighterShipHull* DamageableHierarchy::GetDamageable() const { return m_damageable.Get(); }

void DamageableHierarchy::ForceDestroyed() {
    // Only the hull is changed; looks, registry and event follow in the next Refresh, as after an
    // ordinary hit.
    if (DamageableFighterShipHull* hull = m_damageable.Get()) hull->ForceDestroy();
}

float DamageableHierarchy::GetHealthRemaining() const {
    const DamageableFighterShipHull* hull = m_damageable.Get();
    return hull ? hull->GetHealthNormalised() : 0.0f;
}

void DamageableHierarchy::ClearTag() {
    if (TaggableItem* tag = m_taggableItem.Get()) tag->ClearTag();
}

void DamageableHierarchy::ShowLooks(bool intact) {
    if (engine::GameObject* look = m_activeHierarchy.Get()) look->SetActive(intact);
    if (engine::GameObject* wreck = m_destroyedHierarchy.Get()) wreck->SetActive(!intact);
}

void DamageableHierarchy::Register(bool on) {
    TargetIdentifier* record = m_targetIdentifier.Get();
    // A part without a target record still swaps its looks and raises its event.
    if (!record) return;
    if (on) {
        if (TargetManager* manager = TargetManager::Instance()) manager->RegisterTarget(record);
    } else if (TargetManager* manager = TargetManager::InstanceDontFetch()) {
        manager->RemoveTarget(record);
    }
}
