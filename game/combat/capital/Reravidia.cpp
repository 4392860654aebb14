/*
 * Runs the body's destruction as a timed routine and gives the bomb its aiming point. The routine
 * starts the clip, then steers the queen through her controller after two waits. The delays are
 * the only timing: nothing waits for the clip to end.
 */
#include "game/combat/capital/Reravidia.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/capital/ReravidQueenController.h"

VX_REGISTER_COMPONENT(Reravidia);

void Reravidia::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_destroyReravidiaAnimation", m_destroyReravidiaAnimation);
    engine::Field(v, "m_destroyReravidiaAnimationClip", m_destroyReravidiaAnimationClip);
    engine::Field(v, "m_queenUnfurlDelay", m_queenUnfurlDelay);
    engine::Field(v, "m_reravidQueen", m_reravidQueen);
    engine::Field(v, "m_queenActivateWormholeDelay", m_queenActivateWormholeDelay);
    engine::Field(v, "m_bombLandTarget", m_bombLandTarget);
}

// Without its mark the bomb aims for the body itself.
engine::Vector3 Reravidia::GetBombTargetPosition() const {
    const engine::Transform* target = m_bombLandTarget.Get();
    return target ? target->GetPosition() : GetTransform().GetPosition();
}

void Reravidia::DoDestroy() { StartRoutine(Destroy()); }

engine::Routine Reravidia::Destroy() {
    if (engine::ClipPlayer* player = m_destroyReravidiaAnimation.Get()) player->Play(m_destroyReravidiaAnimationClip);
    co_await engine::WaitSeconds(m_queenUnfurlDelay);
    // Her handle is resolved anew after each wait, as she may have gone in the meantime. SetOpen
    // only sets a flag, which reaches her animator at her next refresh.
    if (ReravidQueenController* queen = m_reravidQueen.Get()) queen->SetOpen(true);
    // Counted from the opening, not from the start: delays of 2 and 3 seconds put the wormhole 5
    // seconds in.
    co_await engine::WaitSeconds(m_queenActivateWormholeDelay);
    if (ReravidQueenController* queen = m_reravidQueen.Get()) queen->ActivateWormhole();
}
