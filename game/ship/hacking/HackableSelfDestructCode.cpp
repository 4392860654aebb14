/*
 * Runs a timed routine that destroys the enemy ships in random order. HackObject takes the list,
 * shuffles it and starts the routine, and Tick then works through it using m_next as its position
 * and m_wait as the time to the next step. Effects go on with the hack and off when the routine
 * ends or the component is disabled.
 */
#include "game/ship/hacking/HackableSelfDestructCode.h"

#include <random>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackableMissionParts.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(HackableSelfDestructCode);

void HackableSelfDestructCode::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hackableObject", m_hackableObject);
    engine::Field(v, "m_effectEnable", m_effectEnable);
    engine::Field(v, "m_actionsToFire", m_actionsToFire);
}

void HackableSelfDestructCode::Start() {
    if (HackableObject* hackable = m_hackableObject.Get())
        hackable->OnObjectHacked.Subscribe(this, &HackableSelfDestructCode::HackObject);
}

void HackableSelfDestructCode::OnDestroy() {
    if (HackableObject* hackable = m_hackableObject.Get())
        hackable->OnObjectHacked.Unsubscribe(this, &HackableSelfDestructCode::HackObject);
}

void HackableSelfDestructCode::OnDisable() { SetFX(false); }

int HackableSelfDestructCode::PickIndex(int count) const {
    if (m_randomIndex) return m_randomIndex(count);
    static thread_local std::mt19937 gen{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(gen);
}

void HackableSelfDestructCode::SetFX(bool on) {
    m_effectsOn = on;
    for (const auto& system : m_effectEnable)
        if (engine::ParticleSystem* s = system.Get()) s->SetEmissionEnabled(on);
}

void HackableSelfDestructCode::HackObject() {
    if (m_used) return;
    m_used = true;
    SetFX(true);
    // A shuffled copy: ships destroyed meanwhile read empty through their handles.
    m_toDestroy = CommsServices::Find().GetEnemyShips();
    // Shuffles from the back: with four ships, i = 4 swaps slot 3 with one of slots 0 to 3, then i
    // = 3 settles slot 2. Lists of one or none make no pick, so PickIndex gets at least 2.
    for (size_t i = m_toDestroy.size(); i > 1; --i)
        std::swap(m_toDestroy[i - 1], m_toDestroy[PickIndex(static_cast<int>(i))]);
    m_next = 0;
    m_wait = 0.0f;
    m_running = true;
    // With no wait set, this step destroys the first ship at once, before the actions are
    // performed.
    Tick(0.0f);
    for (const auto& action : m_actionsToFire)
        if (auto* a = dynamic_cast<IMissionEventAction*>(action.Get())) a->PerformAction();
}

void HackableSelfDestructCode::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void HackableSelfDestructCode::Tick(float dt) {
    if (!m_running) return;
    m_wait -= dt;
    // A long frame catches up: a wait of 0.5 and a dt of 1.2 leave -0.7, so two ships go and 0.3 s
    // remains.
    while (m_wait <= 0.0f) {
        if (m_next < m_toDestroy.size()) {
            if (engine::Component* ship = m_toDestroy[m_next].Get()) CommsServices::Find().DestroyEnemyShip(ship);
            ++m_next;
            m_wait += c_destroyInterval;
        } else if (m_next == m_toDestroy.size()) {
            // Going one past the size marks the tail as started. Three ships go at 0, 0.5 and 1 s,
            // the tail starts at 1.5 s and the effects stop at 4.5 s.
            ++m_next;
            m_wait += c_effectTailTime;
        } else {
            SetFX(false);
            m_running = false;
            m_toDestroy.clear();
            return;
        }
    }
}
