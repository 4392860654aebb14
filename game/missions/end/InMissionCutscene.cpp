/*
 * Plays the clip from a routine on the action's own object and switches the hub's cutscene
 * elements around it. One flag-guarded switch serves both the routine's normal end and an early
 * disable, so the two paths can't restore twice.
 */
#include "game/missions/end/InMissionCutscene.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/hub/ContextControl.h"

VX_REGISTER_COMPONENT(InMissionCutscene);

void InMissionCutscene::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_delaySeconds", m_delaySeconds);
}

void InMissionCutscene::CheckContent(std::vector<std::string>& problems) const {
    if (!m_animation) problems.push_back("m_animation: no animation to play");
}

void InMissionCutscene::PerformAction() { StartRoutine(PlayCutscene()); }

// A cutscene cut short by its object going away gives the interface back.
void InMissionCutscene::OnDisable() { ShowUI(true); }

void InMissionCutscene::ShowUI(bool show) {
    // m_hidUI is true while hidden, so only a real change reaches the hub: a disable during the
    // delay asks for show while nothing is hidden, and returns here.
    if (m_hidUI != show) return;
    m_hidUI = !show;
    if (ContextControl* hub = ContextControl::Instance()) hub->ShowInGameCutsceneHiddenUI(show);
}

engine::Routine InMissionCutscene::PlayCutscene() {
    if (m_delaySeconds > 0.0f) co_await engine::WaitSeconds(m_delaySeconds);
    ShowUI(false);
    if (engine::ClipPlayer* clip = m_animation.Get()) {
        clip->Play();
        while (clip->IsPlaying()) co_await engine::NextFrame();
    }
    ShowUI(true);
}
