/*
 * Sheds armour plates as the damage buffer of a hull section loses health. Tick compares the
 * health with the lowest seen so far, turns the drop into a number of plates and picks them at
 * random from those left. Detach replaces each with a debris piece made in advance, and the ship
 * is kicked and a rumble registered. The hull section is found through the upgrade slot that
 * spawned this object, and until it is found Tick does nothing but look for it.
 */
#include "game/ship/hull/HullArmourPlatingDestroyable.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Renderer.h"
#include "game/frame/core/RumbleRequests.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipUpgradeSpawnedBySystem.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(HullArmourPlatingDestroyable);

void HullArmourPlatingDestroyable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_destroyableParts", m_destroyableParts);
    engine::Field(v, "m_detachFromPoint", m_detachFromPoint);
    engine::Field(v, "m_systemSpawnedFrom", m_systemSpawnedFrom);
    engine::Field(v, "m_reparentDetachPrefab", m_reparentDetachPrefab);
    engine::Field(v, "m_kickSizeMult", m_kickSizeMult);
    engine::Field(v, "m_shipHull", m_shipHull);
}

void HullArmourPlatingDestroyable::Start() {
    // A working copy that shrinks as plates go; m_destroyableParts stays whole because its size is
    // the base for the plate count.
    m_remainingParts = m_destroyableParts;
    if (!m_systemSpawnedFrom) m_systemSpawnedFrom = GetGameObject().GetComponent<ShipUpgradeSpawnedBySystem>();
    FindHullSection();
}

bool HullArmourPlatingDestroyable::FindHullSection() {
    if (!m_shipHull) {
        const ShipUpgradeSpawnedBySystem* mark = m_systemSpawnedFrom.Get();
        const ShipUpgradeSystemReference* slot = mark ? mark->GetSpawnedBySystem() : nullptr;
        // The slot may not be known yet at Start, so Tick calls this again until it succeeds.
        if (!slot) return false;
        m_shipHull = dynamic_cast<engine::Component*>(slot->GetGameObject().GetComponent<IHullSectionDamageBuffer>());
    }
    // Checked again from the handle, so a section set in the fields has to offer the interface
    // too.
    m_isInMission = dynamic_cast<IHullSectionDamageBuffer*>(m_shipHull.Get()) != nullptr;
    if (m_isInMission) PrepareDebris();
    return m_isInMission;
}

// One piece per plate, made up front so that a heavy hit costs no loading.
void HullArmourPlatingDestroyable::PrepareDebris() {
    if (m_prepared) return;
    // Set before the checks below, so a missing prefab or library is not tried again.
    m_prepared = true;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!m_reparentDetachPrefab || !content) return;
    for (size_t i = 0; i < m_destroyableParts.size(); ++i) {
        engine::GameObject* piece = content->Instantiate(*m_reparentDetachPrefab, nullptr, GetGameObject().GetScene());
        if (!piece) continue;
        // Pieces wait inactive until Detach takes them.
        piece->SetActive(false);
        m_reparentCache.emplace_back(piece);
    }
}

void HullArmourPlatingDestroyable::OnDestroy() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // Detach removes the pieces it uses from the cache, so just the unused ones are destroyed
    // here.
    for (const auto& piece : m_reparentCache)
        if (runtime && piece) runtime->Destroy(piece.Get());
    m_reparentCache.clear();
}

void HullArmourPlatingDestroyable::OnEnable() { UpdateList::RegisterUpdate(this); }
void HullArmourPlatingDestroyable::OnDisable() { UpdateList::DeregisterUpdate(this); }

// Rounding half to even: 1.5 plates' worth left counts as 2.
int HullArmourPlatingDestroyable::PlatesLost(float fromHealth, float toHealth, int plates) {
    const float p = static_cast<float>(plates);
    // Rounds the two totals, not the difference, so small hits add up. With 10 plates, 1.0 to 0.96
    // loses none (10 - 10) and 0.96 to 0.94 loses one (10 - 9), the same as a single hit from 1.0
    // to 0.94.
    return engine::Mathf::RoundToIntHalfEven(fromHealth * p) - engine::Mathf::RoundToIntHalfEven(toHealth * p);
}

void HullArmourPlatingDestroyable::Tick() {
    if (!m_isInMission && !FindHullSection()) return;
    const auto* hull = m_hullCast.Get(m_shipHull);
    if (!hull) return;
    const float b = hull->GetHealthNormalisedDamageBuffer();
    // Written as a negation so that a health that is not a number also stops here. Regained health
    // brings no plates back, and nothing more is lost until it falls below the old low.
    if (!(b < m_lastHealth)) return;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    services.Flash(this, SystemFlash::Hit);
    const int k = PlatesLost(m_lastHealth, b, static_cast<int>(m_destroyableParts.size()));
    const engine::GameObject* from = m_detachFromPoint.Get();
    for (int i = 0; i < k && !m_remainingParts.empty(); ++i) {
        const int pick = engine::SharedRandom::Range(0, static_cast<int32_t>(m_remainingParts.size()));
        engine::GameObject* plate = m_remainingParts[static_cast<size_t>(pick)].Get();
        m_remainingParts.erase(m_remainingParts.begin() + pick);
        // A plate that is already gone still uses up one of the losses.
        if (!plate) continue;
        // Read before Detach, which may hide the plate or hand its transform to the debris.
        const engine::Vector3 at = plate->GetTransform().GetPosition();
        const engine::Vector3 push = from ? at - from->GetTransform().GetPosition() : engine::Vector3{};
        Detach(*plate);
        // The kick is opposite to the way the plate leaves: a plate at 2 along an axis from the
        // detach point with a multiplier of 3 kicks by -6 along it. Without a detach point the
        // kick is zero.
        services.KickShip(push * -m_kickSizeMult, at);
        RumbleRequests::Get().RegisterAutoRemove(&GetTransform(), 100.0f, 10.0f, 3.0f, 1.0f);
    }
    // Stored even when no plate was lost; the rounding in PlatesLost carries the small loss over
    // to the next hit.
    m_lastHealth = b;
}

void HullArmourPlatingDestroyable::Detach(engine::GameObject& plate) {
    // A plate that left must not flash with the section any more.
    std::vector<engine::Renderer*> renderers;
    plate.GetComponentsInChildren(renderers, true);
    for (engine::Renderer* r : renderers) {
        // The existing block is read first so that its other properties survive the change of one
        // colour.
        engine::MaterialPropertyBlock block = r->GetPropertyBlock();
        block.SetColor("_FlashAddition", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        r->SetPropertyBlock(block);
    }
    engine::GameObject* piece = nullptr;
    // Passes over pieces destroyed in the meantime, and takes each one out so that it serves one
    // plate.
    while (!piece && !m_reparentCache.empty()) {
        piece = m_reparentCache.front().Get();
        m_reparentCache.erase(m_reparentCache.begin());
    }
    IDetachableDebris* debris = piece ? piece->GetComponent<IDetachableDebris>() : nullptr;
    // With no usable piece left, the plate simply disappears.
    if (!debris) {
        plate.SetActive(false);
        return;
    }
    piece->SetActive(true);
    const engine::GameObject* from = m_detachFromPoint.Get();
    debris->DoDetach(plate.GetTransform(), engine::Vector3{}, from ? &from->GetTransform() : nullptr,
                     ShipInteriorServices::Get().GetShipVelocity(), 1.0f);
}
