/*
 * Draws a line between two transforms while a target is set. StartHacking and StopHacking switch
 * the beam's object and the target together, and Update rewrites both ends so that the line
 * follows them as they move.
 */
#include "game/crew/combat/CharacterHackBeamAttack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

VX_REGISTER_COMPONENT(CharacterHackBeamAttack);

void CharacterHackBeamAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_beamOrigin", m_beamOrigin);
    engine::Field(v, "m_hackBeam", m_hackBeam);
}

void CharacterHackBeamAttack::StartHacking(engine::Transform* target) {
    if (engine::LineRenderer* beam = m_hackBeam.Get()) beam->GetGameObject().SetActive(true);
    m_currentTarget = target;
}

void CharacterHackBeamAttack::StopHacking() {
    if (engine::LineRenderer* beam = m_hackBeam.Get()) beam->GetGameObject().SetActive(false);
    m_currentTarget.Reset();
}

void CharacterHackBeamAttack::Update() {
    const engine::Transform* target = m_currentTarget.Get();
    engine::LineRenderer* beam = m_hackBeam.Get();
    // Without a target or a beam the points stay as they were last set.
    if (!target || !beam) return;
    const engine::Transform* origin = m_beamOrigin.Get();
    if (!origin) origin = &GetGameObject().GetTransform();
    // Only ever grows the line, so one set up with more points keeps them.
    if (beam->GetPositionCount() < 2) beam->SetPositionCount(2);
    beam->SetPosition(0, origin->GetPosition());
    beam->SetPosition(1, target->GetPosition());
}
