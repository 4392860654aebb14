/*
 * Runs the two hatches of an escape pod launch. The pod's inner hatch switches its own animator at
 * once and lists or cancels a launch with the shared outer hatch. The outer hatch only notes that
 * in its list; its next Update counts the timers down and moves the animator, so it opens or
 * closes there and nowhere else.
 */
#include "game/ship/doors/EscapePodExternalHatch.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(EscapePodHatch);
VX_REGISTER_COMPONENT(EscapePodExternalHatch);

void EscapePodHatch::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hatchAnimator", m_hatchAnimator);
    engine::Field(v, "m_externalHatch", m_externalHatch);
}

// The inner hatch stands open from the start and closes only for a launch.
void EscapePodHatch::Start() {
    if (engine::Animator* animator = m_hatchAnimator.Get()) animator->SetBool("IsOpen", true);
}

void EscapePodHatch::StartLaunch() {
    if (engine::Animator* animator = m_hatchAnimator.Get()) animator->SetBool("IsOpen", false);
    if (EscapePodExternalHatch* outer = m_externalHatch.Get()) outer->SetLaunching(this);
}

void EscapePodHatch::CancelLaunch() {
    if (engine::Animator* animator = m_hatchAnimator.Get()) animator->SetBool("IsOpen", true);
    if (EscapePodExternalHatch* outer = m_externalHatch.Get()) outer->CancelLaunch(this);
}

void EscapePodExternalHatch::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hatchAnimator", m_hatchAnimator);
}

// One entry per pod hatch: a repeated start sets its timer back to 7 s instead of adding a second
// entry.
void EscapePodExternalHatch::SetLaunching(EscapePodHatch* eph) {
    for (EscapePodLaunch& launch : m_allLaunches)
        if (launch.m_fromHatch.Get() == eph) {
            launch.m_timer = s_launchOpenTime;
            return;
        }
    m_allLaunches.push_back({eph, s_launchOpenTime});
}

void EscapePodExternalHatch::CancelLaunch(EscapePodHatch* eph) {
    for (auto it = m_allLaunches.rbegin(); it != m_allLaunches.rend(); ++it)
        if (it->m_fromHatch.Get() == eph) {
            // A reverse iterator's base is one element further on, so the step to the next one
            // gives the forward iterator of the match itself.
            m_allLaunches.erase(std::next(it).base());
            return;
        }
}

void EscapePodExternalHatch::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    for (EscapePodLaunch& launch : m_allLaunches) launch.m_timer -= dt;
    // Strictly below zero, so a launch whose timer stands at exactly 0 holds the hatch open for
    // one more update.
    std::erase_if(m_allLaunches, [](const EscapePodLaunch& launch) { return launch.m_timer < 0.0f; });
    const bool open = !m_allLaunches.empty();
    // The animator is told only when the state changes. If one pod cancels while another is still
    // listed, the hatch simply stays open.
    if (open == m_hatchIsOpen) return;
    m_hatchIsOpen = open;
    if (engine::Animator* animator = m_hatchAnimator.Get()) animator->SetBool("IsOpen", open);
}
