/*
 * Passes its mission's wishes on to the sister station when enabled, then follows her disembark
 * point and answers for her landing station. It looks her up afresh on each use and keeps no
 * pointer to her, so it does nothing while she is absent.
 */
#include "game/missions/setpieces/OrionBattlestationSisterLandable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/setpieces/OrionBattlestationSister.h"
#include "game/missions/stations/LandableStation.h"

VX_REGISTER_COMPONENT(OrionBattlestationSisterLandable);

void OrionBattlestationSisterLandable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enableMegaWeapon", m_enableMegaWeapon);
    engine::Field(v, "m_setDestroyed", m_setDestroyed);
}

void OrionBattlestationSisterLandable::OnEnable() {
    OrionBattlestationSister* sister = OrionBattlestationSister::Instance();
    if (!sister) return;
    // With neither switch set her state stays unmarked, and the check of the campaign save in her
    // Start still applies. With both set the weapon is switched on before she is wrecked.
    if (m_enableMegaWeapon) sister->SetMegaweaponEnabled();
    if (m_setDestroyed) sister->SetDestroyed();
    // Its mission said how she stands: a generated mission's own rule must not undo that.
    if (m_enableMegaWeapon || m_setDestroyed) sister->SetSurrogateHasSetStatus();
}

void OrionBattlestationSisterLandable::Update() {
    if (const OrionBattlestationSister* sister = OrionBattlestationSister::Instance())
        GetTransform().SetPosition(sister->GetDisembarkPosition());
}

LandableStation* OrionBattlestationSisterLandable::GetLandingStation() const {
    const OrionBattlestationSister* sister = OrionBattlestationSister::Instance();
    return sister ? sister->GetLandingStation() : nullptr;
}
