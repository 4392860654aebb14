#include "game/ship/hull/HullArmourPlatingDestroyable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(HullArmourPlatingDestroyable);

void HullArmourPlatingDestroyable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_destroyableParts", m_destroyableParts);
    engine::Field(v, "m_detachFromPoint", m_detachFromPoint);
    engine::Field(v, "m_shipHull", m_shipHull);
    engine::Field(v, "m_kickSizeMult", m_kickSizeMult);
}

void HullArmourPlatingDestroyable::Start() {
    m_remainingParts = m_destroyableParts;
    m_isInMission = dynamic_cast<IHullSectionDamageBuffer*>(m_shipHull.Get()) != nullptr;
}

void HullArmourPlatingDestroyable::OnEnable() { UpdateList::RegisterUpdate(this); }
void HullArmourPlatingDestroyable::OnDisable() { UpdateList::DeregisterUpdate(this); }

// Rounding half to even: 1.5 plates' worth left counts as 2.
int HullArmourPlatingDestroyable::PlatesLost(float fromHealth, float toHealth, int plates) {
    const float p = static_cast<float>(plates);
    return engine::Mathf::RoundToIntHalfEven(fromHealth * p) - engine::Mathf::RoundToIntHalfEven(toHealth * p);
}

void HullArmourPlatingDestroyable::Tick() {
    if (!m_isInMission) return;
    const auto* hull = dynamic_cast<const IHullSectionDamageBuffer*>(m_shipHull.Get());
    if (!hull) return;
    const float b = hull->GetHealthNormalisedDamageBuffer();
    if (!(b < m_lastHealth)) return;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    services.Flash(this, SystemFlash::Hit);
    const int k = PlatesLost(m_lastHealth, b, static_cast<int>(m_destroyableParts.size()));
    const engine::GameObject* from = m_detachFromPoint.Get();
    for (int i = 0; i < k && !m_remainingParts.empty(); ++i) {
        const int pick = engine::SharedRandom::Range(0, static_cast<int32_t>(m_remainingParts.size()));
        engine::GameObject* plate = m_remainingParts[static_cast<size_t>(pick)].Get();
        m_remainingParts.erase(m_remainingParts.begin() + pick);
        if (!plate) continue;
        const engine::Vector3 at = plate->GetTransform().GetPosition();
        const engine::Vector3 push = from ? at - from->GetTransform().GetPosition() : engine::Vector3{};
        services.KickShip(push * -m_kickSizeMult, at);
        services.PositionalRumble(GetTransform().GetPosition(), 100.0f, 10.0f, 3.0f, 1.0f);
        plate->SetActive(false);
    }
    m_lastHealth = b;
}
