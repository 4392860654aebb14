/*
 * Links two fog regions at a doorway and tells them whether the reveal may pass. SetUp looks up
 * both regions from the side nodes and registers the connector with each; from then on the regions
 * poll it in their Update. It reads the state of the regions but does not change their fog itself.
 */
#include "game/awayteam/fog/AwayTeamFogOfWarConnector.h"

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"

VX_REGISTER_COMPONENT(AwayTeamFogOfWarConnector);

void AwayTeamFogOfWarConnector::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sideA", m_sideA);
    engine::Field(v, "m_sideB", m_sideB);
    engine::Field(v, "m_startOpen", m_startOpen);
    engine::Field(v, "m_walkPositionSideA", m_walkPositionSideA);
    engine::Field(v, "m_walkPositionSideB", m_walkPositionSideB);
}

void AwayTeamFogOfWarConnector::OnEnable() {
    // Opens but does not close: with m_startOpen false, a state already set through SetOpen
    // survives being enabled.
    if (m_startOpen) SetOpen(true);
    SetUp();
}

AwayTeamFogOfWar* AwayTeamFogOfWarConnector::FindFogOfWar(const engine::Transform* side) {
    if (!side) return nullptr;
    std::array<engine::Collider*, 16> found{};
    const int n = engine::Physics::OverlapSphereNonAlloc(side->GetPosition(), c_findRadius, found);
    // The region must sit on the same object as the collider that was hit. The first match wins,
    // so a side node should touch one region only; at most 16 colliders are looked at.
    for (int i = 0; i < n; ++i)
        if (AwayTeamFogOfWar* fog = found[i]->GetGameObject().GetComponent<AwayTeamFogOfWar>()) return fog;
    return nullptr;
}

void AwayTeamFogOfWarConnector::SetUp() {
    if (m_setUp) return;
    // Set before the search, so there is a single attempt. If either region is missing then, the
    // doorway stays invalid and does not register or reveal.
    m_setUp = true;
    AwayTeamFogOfWar* a = FindFogOfWar(m_sideA.Get());
    AwayTeamFogOfWar* b = FindFogOfWar(m_sideB.Get());
    if (!a || !b) return;
    m_fogOfWarA = a;
    m_fogOfWarB = b;
    a->RegisterConnector(this, m_walkPositionSideA.Get());
    b->RegisterConnector(this, m_walkPositionSideB.Get());
    m_isValid = true;
}

bool AwayTeamFogOfWarConnector::IsFogOfWarRevealed() {
    SetUp();
    if (!m_isValid || !m_isOpen) return false;
    const AwayTeamFogOfWar* a = m_fogOfWarA.Get();
    const AwayTeamFogOfWar* b = m_fogOfWarB.Get();
    // Both sides get the same answer; for the side that is already clear it changes nothing.
    return (a && !a->IsFogOfWarActive()) || (b && !b->IsFogOfWarActive());
}

bool AwayTeamFogOfWarConnector::GetLastFogOfWarRevealStatus() const {
    const AwayTeamFogOfWar* a = m_fogOfWarA.Get();
    const AwayTeamFogOfWar* b = m_fogOfWarB.Get();
    // True means fogged on both sides, despite the name. A missing region gives false.
    return a && b && a->GetLastVisibilityIsBlockedStatus() && b->GetLastVisibilityIsBlockedStatus();
}

AwayTeamFogOfWar* AwayTeamFogOfWarConnector::GetFogOfWarA() const { return m_fogOfWarA.Get(); }
AwayTeamFogOfWar* AwayTeamFogOfWarConnector::GetFogOfWarB() const { return m_fogOfWarB.Get(); }

// The regions already found and the set-up flag are not copied, so this has no effect on a
// connector that has finished SetUp, apart from the start state.
void AwayTeamFogOfWarConnector::SetPropertiesFrom(const AwayTeamFogOfWarConnector& other) {
    m_sideA = other.m_sideA;
    m_sideB = other.m_sideB;
    m_startOpen = other.m_startOpen;
    m_walkPositionSideA = other.m_walkPositionSideA;
    m_walkPositionSideB = other.m_walkPositionSideB;
}
