#include "game/frontend/EffectEngineExhaustController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

VX_REGISTER_COMPONENT(EffectEngineExhaustController);

void EffectEngineExhaustController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetAmount", m_targetAmount);
}

void EffectEngineExhaustController::SetAmount(float amount) { m_targetAmount = engine::Mathf::Clamp01(amount); }
