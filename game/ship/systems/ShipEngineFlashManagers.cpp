/*
 * Loads two flash manager handles from content under their field names and resolves them on
 * request; ShipEngineNacelle::TakeEngineModel finds this component on a spawned model and passes
 * both on.
 */
#include "game/ship/systems/ShipEngineFlashManagers.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/FlashManager.h"
#include "game/frame/FlashManagerOutline.h"

VX_REGISTER_COMPONENT(ShipEngineFlashManagers);

void ShipEngineFlashManagers::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageFlash", m_damageFlash);
    engine::Field(v, "m_outlineFlash", m_outlineFlash);
}

FlashManager* ShipEngineFlashManagers::GetDamageFlash() const { return m_damageFlash.Get(); }
FlashManagerOutline* ShipEngineFlashManagers::GetOutlineFlash() const { return m_outlineFlash.Get(); }
