/*
 * Start launches one endless routine that waits, flips its own local value and writes it to the
 * animator.
 */
#include "game/campaign/briefing/HologramAnimationTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"

VX_REGISTER_COMPONENT(HologramAnimationTrigger);

void HologramAnimationTrigger::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_delay", m_delay);
    engine::Field(v, "m_boolToSet", m_boolToSet);
}

void HologramAnimationTrigger::Start() { StartRoutine(Toggle()); }

engine::Routine HologramAnimationTrigger::Toggle() {
    bool value = false;
    for (;;) {
        // The wait comes first, so with a delay of 1 the boolean turns true after one second and
        // false after two.
        co_await engine::WaitSeconds(m_delay);
        value = !value;
        // The value flips even while no animator is set.
        if (engine::Animator* animator = m_animator.Get()) animator->SetBool(m_boolToSet, value);
        // A zero delay would otherwise flip on every frame forever without yielding time.
        if (m_delay <= 0.0f) co_await engine::NextFrame();
    }
}
