/*
 * Holds the queen's state as plain flags and hands them to the animator and her node once a frame.
 * The setters therefore take effect at the next Refresh, while the spores and the wormhole are
 * animator triggers sent at once. Apply mixes both kinds in one call.
 */
#include "game/combat/capital/ReravidQueenController.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(ReravidQueenController);

void ReravidQueenController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_activeNode", m_activeNode);
    engine::Field(v, "m_enabled", m_enabled);
    engine::Field(v, "m_isOpen", m_isOpen);
    engine::Field(v, "m_isInAgony", m_isInAgony);
}

void ReravidQueenController::Update() { Refresh(); }

void ReravidQueenController::Refresh() {
    if (engine::Animator* animator = m_animator.Get()) {
        // In agony "IsOpen" is no longer written, so the animator keeps the last value it was
        // given.
        if (m_isInAgony)
            animator->SetBool(c_isInAgony, true);
        else
            animator->SetBool(c_isOpen, m_isOpen);
    }
    if (SetActiveWrapper* node = m_activeNode.Get()) node->SetActiveFast(m_enabled);
}

void ReravidQueenController::ReleaseSpores() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(c_releaseSpores);
}

void ReravidQueenController::ActivateWormhole() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(c_activateWormhole);
}

// Shown and open are written every time: default Params hide and close her, as there is no value
// for "leave as it is". The two triggers are sent only when asked for.
void ReravidQueenController::Apply(const Params& params) {
    SetQueenEnabled(params.m_setActive);
    SetOpen(params.m_setOpen);
    if (params.m_doReleaseSpores) ReleaseSpores();
    if (params.m_activateWormhole) ActivateWormhole();
}

ReravidQueenController* ReravidQueenController::FindBelow(const engine::GameObject& root) {
    return root.GetComponentInChildren<ReravidQueenController>(true);
}
