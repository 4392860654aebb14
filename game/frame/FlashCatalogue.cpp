#include "game/frame/FlashCatalogue.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/FlashManagerFlashSetting.h"

VX_REGISTER_COMPONENT(FlashCatalogue);

void FlashCatalogue::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageHitFlash", m_damageHitFlash);
    engine::Field(v, "m_damageHitFlashAlreadyDestroyed", m_damageHitFlashAlreadyDestroyed);
    engine::Field(v, "m_lowHealthFlash", m_lowHealthFlash);
    engine::Field(v, "m_lowHealthFlashSystem", m_lowHealthFlashSystem);
    engine::Field(v, "m_criticalHealthFlash", m_criticalHealthFlash);
    engine::Field(v, "m_destroyedFlash", m_destroyedFlash);
    engine::Field(v, "m_irradiatedState", m_irradiatedState);
    engine::Field(v, "m_beingIrradiatedFlash", m_beingIrradiatedFlash);
    engine::Field(v, "m_healingFlash", m_healingFlash);
    engine::Field(v, "m_healCompleteFlash", m_healCompleteFlash);
    engine::Field(v, "m_oxygenDamageFlash", m_oxygenDamageFlash);
    engine::Field(v, "m_frozenDeathFlash", m_frozenDeathFlash);
}

// The look-up's state is made while the scene loads, so that the first flash that asks for the
// catalogue takes no memory; finding it is still left to that first ask.
void FlashCatalogue::Awake() { InstanceDontFetch(); }
