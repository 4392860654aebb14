/*
 * Runs the clock behind the recharge animations: GetAnimSyncTimer flags each read, and Advance,
 * called from LateUpdate, uses up that flag.
 */
#include "game/control/panels/defence/ShieldSectionStatusColours.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/util/ReusableGradient.h"

VX_REGISTER_COMPONENT(ShieldSectionStatusColours);

void ShieldSectionStatusColours::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_colorGradient", m_colorGradient);
    engine::Field(v, "m_colorGradientHull", m_colorGradientHull);
    engine::Field(v, "m_colorGradientText", m_colorGradientText);
}

void ShieldSectionStatusColours::LateUpdate() { Advance(static_cast<float>(engine::Time::DeltaTime())); }

void ShieldSectionStatusColours::Advance(float dt) {
    // Must run after the frame's reads; a read that came later would count towards the next frame
    // instead.
    m_animSyncTimer = m_gotThisFrame ? m_animSyncTimer + dt : 0.0f;
    m_gotThisFrame = false;
}

float ShieldSectionStatusColours::GetAnimSyncTimer() {
    m_gotThisFrame = true;
    return m_animSyncTimer;
}
