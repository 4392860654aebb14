/*
 * Draws a delay between two limits in Start, then counts game time against it and ends through
 * DestroyAfterDelay::Expire. Only Start sets the delay, so the deadline stays put while Update
 * counts.
 */
#include "game/frame/activation/DestroyAfterDelayRange.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/activation/DestroyAfterDelay.h"

VX_REGISTER_COMPONENT(DestroyAfterDelayRange);

void DestroyAfterDelayRange::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_delayMin", m_delayMin);
    engine::Field(v, "m_delayMax", m_delayMax);
    engine::Field(v, "m_spawnEffect", m_spawnEffect);
    engine::Field(v, "m_effect", m_effect);
    engine::Field(v, "m_scaleModifier", m_scaleModifier);
}

void DestroyAfterDelayRange::Start() {
    m_effectInstanceId = m_effect.GetInstanceID();
    // Until this has run m_delay is 0, which Update would take as already due.
    m_delay = engine::SharedRandom::Range(m_delayMin, m_delayMax);
}

void DestroyAfterDelayRange::Update() {
    m_t += static_cast<float>(engine::Time::DeltaTime());
    if (m_t >= m_delay) DestroyAfterDelay::Expire(*this, m_spawnEffect, m_effect, m_effectInstanceId, m_scaleModifier);
}
