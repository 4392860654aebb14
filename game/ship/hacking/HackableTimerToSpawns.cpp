/*
 * Runs a countdown in two phases on one timer, m_timer. First comes a short set-up delay, after
 * which Tick works out the real countdown from the ship's position and speed; then the countdown
 * runs with its alert showing. It ends either by HackObject or by expiry, and m_used makes sure
 * that only the first of the two takes effect.
 */
#include "game/ship/hacking/HackableTimerToSpawns.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackableMissionParts.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(HackableTimerToSpawns);

namespace {
void SetEmission(const std::vector<engine::Handle<engine::ParticleSystem>>& systems, bool on) {
    for (const auto& system : systems)
        if (engine::ParticleSystem* s = system.Get()) s->SetEmissionEnabled(on);
}
}  // namespace

HackableTimerToSpawns::HackableTimerToSpawns() {
    m_alertActive.m_colour[1] = 0.0f;
    m_alertActive.m_colour[2] = 0.0f;
    m_alertActive.m_hasTimer = true;
    m_alertActive.m_hasProgressBar = true;
    m_alertActive.m_priority = 100;
}

void HackableTimerToSpawns::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hackableNavigationObject", m_hackableNavigationObject);
    engine::Field(v, "m_effectEnable", m_effectEnable);
    engine::Field(v, "m_actionsToFireIfTimerExpires", m_actionsToFireIfTimerExpires);
    engine::Field(v, "m_timeToHack", m_timeToHack);
    engine::Field(v, "m_alertTextCountdown", m_alertTextCountdown);
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_materialToSwitchTo", m_materialToSwitchTo);
    engine::Field(v, "m_proximityAlertParticles", m_proximityAlertParticles);
}

void HackableTimerToSpawns::Start() {
    auto* target = dynamic_cast<IHackableNavigationTarget*>(m_hackableNavigationObject.Get());
    if (HackableObject* hackable = target ? target->GetHackableObject() : nullptr) {
        hackable->OnObjectHacked.Subscribe(this, &HackableTimerToSpawns::HackObject);
        // Kept so that OnDestroy can unsubscribe without going through the navigation object,
        // which may be gone or hold another hackable by then.
        m_subscribedTo = hackable;
    }
    m_timer = c_setUpDelay;
    m_alertActive.m_textKey = m_alertTextCountdown;
    SetEmission(m_proximityAlertParticles, true);
}

void HackableTimerToSpawns::OnDestroy() {
    if (auto* hackable = dynamic_cast<HackableObject*>(m_subscribedTo.Get()))
        hackable->OnObjectHacked.Unsubscribe(this, &HackableTimerToSpawns::HackObject);
}

void HackableTimerToSpawns::OnDisable() { ShowAlert(false); }

void HackableTimerToSpawns::HackObject() {
    // A device that already ran out fired its actions: a late hack must not show it made safe.
    if (m_used) return;
    m_used = true;
    SetEmission(m_effectEnable, false);
    SetEmission(m_proximityAlertParticles, false);
    for (const auto& renderer : m_renderer)
        if (engine::Renderer* r = renderer.Get()) r->SetSharedMaterial(m_materialToSwitchTo);
}

void HackableTimerToSpawns::ShowAlert(bool show) {
    if (show == m_alertShowing) return;
    m_alertShowing = show;
    StationCrewServices& crew = StationCrewServices::Find();
    if (show)
        crew.RegisterActiveAlert(&m_alertActive);
    else
        crew.RemoveActiveAlert(&m_alertActive);
}

void HackableTimerToSpawns::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void HackableTimerToSpawns::Tick(float dt) {
    // Without a valid target the countdown still runs, with a hack distance of 0.
    auto* target = dynamic_cast<IHackableNavigationTarget*>(m_hackableNavigationObject.Get());
    if (!m_setTimer) {
        m_timer -= dt;
        if (m_timer >= 0.0f) return;
        // With 30 s to hack, a ship 1000 away, a hack distance of 200 and a top speed of 100,
        // there are 800 to fly in 8 s, so the countdown is 38 s.
        const CommsServices& comms = CommsServices::Find();
        // A ship already within hacking distance has nothing to fly: it gets the device's own time, not less.
        const float distance =
            std::max(0.0f, engine::Vector3::Distance(comms.GetShipPosition(), GetTransform().GetPosition()) -
                               (target ? target->GetHackDistance() : 0.0f));
        const float maxSpeed = comms.GetShipMaxSpeed();
        // A ship that cannot move gets no flying time rather than an endless countdown.
        m_timer = m_startingTimer = m_timeToHack + (maxSpeed > 0.0f ? distance / maxSpeed : 0.0f);
        m_setTimer = true;
        // The countdown starts with the next tick, so this frame's time is not taken from it.
        return;
    }
    // Takes the alert down on the tick after a hack or an expiry. A hack during the set-up delay
    // also ends here, so its countdown is never shown.
    if (m_used) {
        ShowAlert(false);
        return;
    }
    ShowAlert(true);
    // Filled in before dt is taken off, so the first values shown are the whole time and progress
    // 1; 19 s left of 38 gives 0.5.
    m_alertActive.m_timeRemaining = m_timer;
    m_alertActive.m_progress = m_startingTimer > 0.0f ? m_timer / m_startingTimer : 0.0f;
    m_timer -= dt;
    if (m_timer < 0.0f) {
        // Set before the actions run, so if one of them causes a hack, HackObject returns early
        // and does not switch the material.
        m_used = true;
        SetEmission(m_effectEnable, false);
        for (const auto& action : m_actionsToFireIfTimerExpires)
            if (auto* a = dynamic_cast<IMissionEventAction*>(action.Get())) a->PerformAction();
        // Closes the object to hacking, now that the actions have been performed.
        if (HackableObject* hackable = target ? target->GetHackableObject() : nullptr) hackable->SetHackable(false);
    }
}
