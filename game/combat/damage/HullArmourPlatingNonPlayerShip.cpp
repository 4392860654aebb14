/*
 * Wears armour down hit by hit and, once per frame, turns the health lost since the last frame
 * into a flash and detached parts. DoDirectDamage only lowers the health; Update compares it with
 * m_lastHealth and calls DetachOne for each part due. Start copies the authored lists into working
 * ones and prepares a hidden carrier piece per part. Parts and offsets are parallel lists and must
 * shrink together, and the flash manager is given a new renderer list whenever a part leaves.
 */
#include "game/combat/damage/HullArmourPlatingNonPlayerShip.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Renderer.h"
#include "game/combat/damage/DamageImpactEffects.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/FlashManager.h"
#include "game/ship/hull/HullArmourPlatingDestroyable.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(HullArmourPlatingNonPlayerShip);

void HullArmourPlatingNonPlayerShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_destroyableParts", m_destroyableParts);
    engine::Field(v, "m_detachFromPoint", m_detachFromPoint);
    engine::Field(v, "m_reparentDetachPrefab", m_reparentDetachPrefab);
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_damageFlash", m_damageFlash);
    engine::Field(v, "m_startingHealth", m_startingHealth);
    engine::Field(v, "m_hitAudioEvent", m_hitAudioEvent);
    engine::Field(v, "m_localReparentablePositions", m_localReparentablePositions);
    engine::Field(v, "m_mainHullDamageable", m_mainHullDamageable);
}

int HullArmourPlatingNonPlayerShip::PartsLost(float fromHealth, float toHealth, int parts) {
    const double p = static_cast<double>(parts);
    return engine::Mathf::RoundToIntHalfEven(fromHealth * p) - engine::Mathf::RoundToIntHalfEven(toHealth * p);
}

void HullArmourPlatingNonPlayerShip::Start() {
    if (m_destroyableParts.size() != m_localReparentablePositions.size())
        engine::Log::Error("[ERROR] different number of offsets to destroyable parts!", this);
    m_currentHealth = m_startingHealth;
    m_clearBlock.SetColor("_FlashAddition", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    m_remainingParts = m_destroyableParts;
    m_remainingOffsets = m_localReparentablePositions;
    // A part without an offset of its own is pushed from its own origin.
    m_remainingOffsets.resize(m_remainingParts.size());
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // One carrier is made per part and kept inactive until needed. Without a prefab or content
    // library the cache stays empty, and DetachOne then just hides the parts.
    for (const auto& handle : m_remainingParts) {
        if (m_reparentDetachPrefab && content)
            if (engine::GameObject* piece =
                    content->Instantiate(*m_reparentDetachPrefab, nullptr, GetGameObject().GetScene())) {
                piece->SetActive(false);
                m_reparentCache.emplace_back(piece);
            }
        if (engine::GameObject* part = handle.Get()) {
            std::vector<engine::Renderer*> renderers;
            part->GetComponentsInChildren(renderers, true);
            for (engine::Renderer* r : renderers) m_remainingPartRenderers.emplace_back(r);
        }
    }
    RefreshFlashRenderers();
    // Health is 0 until Start has run, which would otherwise read as destroyed armour; Update and
    // AcceptsDamage check this flag for that reason.
    m_started = true;
}

void HullArmourPlatingNonPlayerShip::OnDestroy() {
    // Unused pieces go with the armour.
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        for (const auto& handle : m_reparentCache)
            if (engine::GameObject* piece = handle.Get()) runtime->Destroy(piece);
    m_reparentCache.clear();
}

void HullArmourPlatingNonPlayerShip::RefreshFlashRenderers() {
    FlashManager* flash = m_flashManager.Get();
    if (!flash) return;
    std::vector<engine::Renderer*> renderers;
    // Renderers destroyed along the way are dropped here, so the flash manager is handed live ones
    // only.
    for (const auto& handle : m_remainingPartRenderers)
        if (engine::Renderer* r = handle.Get()) renderers.push_back(r);
    flash->SetRenderers(std::move(renderers));
}

bool HullArmourPlatingNonPlayerShip::AcceptsDamage() const {
    if (m_currentHealth > 0.0f || !m_started) return true;
    DamageableFighterShipHull* hull = m_mainHullDamageable.Get();
    return hull && hull->GetCurrentHealth() > 0.0f;
}

void HullArmourPlatingNonPlayerShip::DoEmp(float duration) {
    // Remaining armour blocks the pulse entirely; it is not stored for later.
    if (m_currentHealth > 0.0f) return;
    if (DamageableFighterShipHull* hull = m_mainHullDamageable.Get()) hull->DoEmp(duration);
}

void HullArmourPlatingNonPlayerShip::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    if (m_currentHealth > 0.0f) {
        // With 100 health, a multiplier of 2 and 30 damage, 40 is left. Damage beyond the
        // remaining health is discarded: the hit that finishes the armour returns below without
        // touching the hull, and the next one goes through.
        m_currentHealth = std::max(0.0f, m_currentHealth - info.m_armourMultiplier * info.m_maxDamage);
        DamageImpactEffects::Show(DamageImpactEffects::Surface::Armour, info.m_effectHintType, &GetTransform(),
                                  hit.m_sourcePosition, hit.m_surfaceNormal);
        if (!info.m_suppressHitAudio && !m_hitAudioEvent.empty())
            engine::Audio::PostEvent(m_hitAudioEvent, &GetGameObject());
        return;
    }
    if (DamageableFighterShipHull* hull = m_mainHullDamageable.Get()) hull->DoDirectDamage(hit, info);
}

void HullArmourPlatingNonPlayerShip::Update() {
    if (!m_started) return;
    const float h = GetHealthNormalised();
    // Several hits within one frame are seen as a single drop, giving one flash but the full
    // number of lost parts.
    if (m_lastHealth > h) {
        if (DamageFlash* flash = m_damageFlash.Get()) flash->DoFlash();
        const int lost = PartsLost(m_lastHealth, h, static_cast<int>(m_destroyableParts.size()));
        for (int i = 0; i < lost && !m_remainingParts.empty(); ++i) DetachOne();
    }
    m_lastHealth = h;
}

void HullArmourPlatingNonPlayerShip::DetachOne() {
    const size_t index =
        static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(m_remainingParts.size())));
    engine::GameObject* part = m_remainingParts[index].Get();
    const engine::Vector3 offset = m_remainingOffsets[index];
    // Both entries go before the null check, so a part already destroyed elsewhere still uses up
    // its share of the loss and the lists stay aligned.
    m_remainingParts.erase(m_remainingParts.begin() + static_cast<std::ptrdiff_t>(index));
    m_remainingOffsets.erase(m_remainingOffsets.begin() + static_cast<std::ptrdiff_t>(index));
    if (!part) return;

    std::vector<engine::Renderer*> renderers;
    part->GetComponentsInChildren(renderers, true);
    for (engine::Renderer* r : renderers) {
        // The part may leave in the middle of a flash. Zeroing its flash colour and taking its
        // renderers off the list keeps it from drifting away lit up or flashing with later hits.
        r->SetPropertyBlock(m_clearBlock);
        std::erase(m_remainingPartRenderers, engine::Handle<engine::Renderer>(r));
    }
    RefreshFlashRenderers();

    engine::GameObject* piece = nullptr;
    // Takes the first piece that still exists and skips dead ones. A piece taken out of the cache
    // is no longer destroyed along with the armour.
    while (!piece && !m_reparentCache.empty()) {
        piece = m_reparentCache.front().Get();
        m_reparentCache.erase(m_reparentCache.begin());
    }
    IDetachableDebris* debris = piece ? piece->GetComponent<IDetachableDebris>() : nullptr;
    if (!debris) {
        // No piece to carry it: the part only goes.
        part->SetActive(false);
        return;
    }
    piece->SetActive(true);
    const engine::GameObject* from = m_detachFromPoint.Get();
    debris->DoDetach(part->GetTransform(), offset, from ? &from->GetTransform() : nullptr,
                     ShipInteriorServices::Get().GetShipVelocity(), 1.0f);
}
