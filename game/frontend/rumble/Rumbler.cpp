/*
 * Builds a new record from its fields on each enable, shares it with the mixer and lets it go on
 * disable, so clock and noise seeds start afresh every time.
 */
#include "game/frontend/rumble/Rumbler.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(Rumbler);

void Rumbler::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxDistance", m_maxDistance);
    engine::Field(v, "m_minDistance", m_minDistance);
    engine::Field(v, "m_rumbleAmount", m_rumbleAmount);
    engine::Field(v, "m_rumbleFrequency", m_rumbleFrequency);
    engine::Field(v, "m_lifetime", m_lifetime);
}

void Rumbler::OnEnable() {
    m_rumble = std::make_shared<RumbleMixer::ActiveRumble>();
    m_rumble->m_transform = &GetTransform();
    m_rumble->m_maxDistance = m_maxDistance;
    m_rumble->m_minDistance = m_minDistance;
    m_rumble->m_frequency = m_rumbleFrequency;
    m_rumble->m_amplitude = m_rumbleAmount;
    m_rumble->m_fadeTime = m_lifetime;
    if (RumbleMixer* mixer = RumbleMixer::Instance()) mixer->RegisterRumbler(m_rumble);
}

void Rumbler::OnDisable() {
    if (RumbleMixer* mixer = RumbleMixer::Instance()) mixer->DeregisterRumbler(m_rumble);
    m_rumble.reset();
}

// Scales the authored amount, not the current amplitude, so repeated calls do not compound: amount
// 2 at scale 0.5 stays 1. The next enable starts unscaled.
void Rumbler::SetExternalScale(float scale) {
    if (m_rumble) m_rumble->m_amplitude = m_rumbleAmount * scale;
}
