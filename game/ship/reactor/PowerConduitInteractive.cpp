/*
 * Turns the health events of a conduit into what is seen and heard: an intact or broken model,
 * sparks and a fire on the floor. Start subscribes to the health component; its destroy event
 * leads to a roll that either leaves the conduit broken or gives back about half its health, and
 * its repair event restores the intact model. Update splits on IsDestroyed: an intact conduit
 * counts down its invulnerability, a broken one runs its fire and spark timers. Whether it is
 * destroyed is asked of the health component and not stored here.
 */
#include "game/ship/reactor/PowerConduitInteractive.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(PowerConduitInteractive);

void PowerConduitInteractive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_repairedHierarchy", m_repairedHierarchy);
    engine::Field(v, "m_damagedHierarchy", m_damagedHierarchy);
    engine::Field(v, "m_systemHealth", m_systemHealth);
    engine::Field(v, "m_damageableObject", m_damageableObject);
    engine::Field(v, "m_fireTime", m_fireTime);
    engine::Field(v, "m_invulnerableTime", m_invulnerableTime);
    engine::Field(v, "m_particleSystem", m_particleSystem);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_shipSystems", m_shipSystems);
    engine::Field(v, "m_repairableInteractive", m_repairableInteractive);
    engine::Field(v, "m_fireX", m_fireX);
    engine::Field(v, "m_fireZ", m_fireZ);
}

// The base runs from 0.25 at d = 0 to 0.95 at d = 1, and each conduit down takes a fifth off. With
// d = 0.5 and two down: 0.25 + 0.35 = 0.6, times 0.8 twice, gives 0.384.
float PowerConduitInteractive::StayDestroyedChance(float d, int destroyed) {
    float c = d < 0.0f ? 0.25f : 0.25f + 0.7f * std::min(d, 1.0f);
    for (int i = 0; i < destroyed; ++i) c *= 0.8f;
    return c;
}

void PowerConduitInteractive::Start() {
    ShowBroken(false);
    if (ShipSystemHealth* health = m_systemHealth.Get()) {
        // The callbacks hold a handle and not a bare this, as nothing here unsubscribes: an event
        // after the conduit is gone finds an empty handle and does nothing.
        engine::Handle<PowerConduitInteractive> self(this);
        health->OnDestroy.Subscribe([self] {
            if (PowerConduitInteractive* c = self.Get()) c->OnHealthDestroyed();
        });
        health->OnRepair.Subscribe([self] {
            if (PowerConduitInteractive* c = self.Get()) c->OnHealthRepaired();
        });
    }
}

RepairableInteractiveItem* PowerConduitInteractive::GetRepairable() const { return m_repairableInteractive.Get(); }

// A conduit without a health component counts as intact, so it neither sparks nor starts fires.
bool PowerConduitInteractive::IsDestroyed() const {
    const ShipSystemHealth* health = m_systemHealth.Get();
    return health && health->IsDestroyed();
}

void PowerConduitInteractive::ShowBroken(bool broken) {
    if (engine::GameObject* intact = m_repairedHierarchy.Get()) intact->SetActive(!broken);
    if (engine::GameObject* damaged = m_damagedHierarchy.Get()) damaged->SetActive(broken);
}

void PowerConduitInteractive::OnHealthDestroyed() {
    // Counted over the ship's list, which may be missing or not hold this conduit; the std::max
    // below then still counts this one.
    int destroyed = 0;
    if (const ShipSystems* ship = m_shipSystems.Get())
        for (const auto& conduit : ship->GetAllPowerConduits())
            if (const PowerConduitInteractive* c = conduit.Get(); c && c->IsDestroyed()) ++destroyed;
    ShipInteriorServices& services = ShipInteriorServices::Get();
    const float c = StayDestroyedChance(services.GetDifficultyAdjust01(), std::max(destroyed, 1));
    // The chance is for staying broken, so a high roll spares the conduit: at 0.76 about one in
    // four is spared.
    if (c > engine::SharedRandom::Value()) {
        // A spark counter of 0 makes the first spark come on the next update, while the fire has
        // the whole of m_fireTime to go.
        m_sparkingCounter = 0.0f;
        m_fireTimer = 0.0f;
        ShowBroken(true);
        services.KickHitRumble();
        // The list may hold this conduit too, but SetInvulnerableShort turns a destroyed one away.
        // The intact ones are also healed, so one loss isn't followed at once by the next.
        if (const ShipSystems* ship = m_shipSystems.Get())
            for (const auto& conduit : ship->GetAllPowerConduits())
                if (PowerConduitInteractive* other = conduit.Get()) other->SetInvulnerableShort();
    } else if (ShipSystemHealth* health = m_systemHealth.Get()) {
        // Spared with 40 to 60 percent of its health. The broken model was not shown, so there is
        // nothing to switch back.
        health->SetHealthNormalised(engine::SharedRandom::Range(0.4f, 0.6f));
    }
}

void PowerConduitInteractive::OnHealthRepaired() {
    ShowBroken(false);
    if (engine::GameObject* damageable = m_damageableObject.Get()) damageable->SetActive(false);
    m_invulnerableCountdownTimer = m_invulnerableTime;
}

void PowerConduitInteractive::SetInvulnerableShort() {
    // A destroyed conduit must be left out, or the full health set below would repair it for
    // nothing.
    if (IsDestroyed()) return;
    if (engine::GameObject* damageable = m_damageableObject.Get()) damageable->SetActive(false);
    // Replaces what was left of an earlier countdown, even a longer one.
    m_invulnerableCountdownTimer = 15.0f;
    if (ShipSystemHealth* health = m_systemHealth.Get()) health->SetHealthNormalised(1.0f);
}

// Goes to the health component and leaves the countdown alone, so IsInvulnerable doesn't report
// it.
void PowerConduitInteractive::SetInvincible(bool invincible) {
    if (ShipSystemHealth* health = m_systemHealth.Get()) health->SetInvincible(invincible);
}

// A storm's strike: no chance to be spared, and the fire comes 3 to 5 s later.
void PowerConduitInteractive::ForceDestroy() {
    // A conduit already broken keeps its timers; a second strike doesn't bring its fire forward.
    if (IsDestroyed()) return;
    if (ShipSystemHealth* health = m_systemHealth.Get()) health->SetHealthNormalised(0.0f);
    m_sparkingCounter = 0.0f;
    // Starts the timer short of its end by the rolled delay: with 10 s and a roll of 4 it starts
    // at 6. Should m_fireTime be smaller than the roll, it starts below zero and the wait is the
    // same.
    m_fireTimer = m_fireTime - engine::SharedRandom::Range(3.0f, 5.0f);
    ShowBroken(true);
}

void PowerConduitInteractive::Spark() {
    const engine::GameObject* voice = m_audioVoice.Get();
    static const std::string kSparkSound = "ELECTRICAL_SPARK";  // built once, not per spark
    engine::Audio::PostEvent(kSparkSound, voice ? voice : &GetGameObject());
    if (engine::ParticleSystem* sparks = m_particleSystem.Get()) sparks->Emit(engine::SharedRandom::Range(8, 12));
}

void PowerConduitInteractive::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (!IsDestroyed()) {
        if (m_invulnerableCountdownTimer > 0.0f) {
            m_invulnerableCountdownTimer -= dt;
            if (m_invulnerableCountdownTimer < 0.0f)
                if (engine::GameObject* damageable = m_damageableObject.Get()) damageable->SetActive(true);
        }
        return;
    }
    ShipInteriorServices& services = ShipInteriorServices::Get();
    const ShipSystems* ship = m_shipSystems.Get();
    const ShipSystemHealth* health = m_systemHealth.Get();
    // The order matters: a burning square comes first and clears the timer, so once the fire is
    // out the full m_fireTime must pass again, repair or not.
    if (services.IsFireSquareBurning(ship, m_fireX, m_fireZ)) {
        m_fireTimer = 0.0f;
    } else if (health && health->WasRepairedRecently()) {
        // A repair winds the timer back as fast as it ran: 6 s gathered and 2 s of repair leave 4.
        // It stops at zero, so a long repair can't store up extra delay.
        m_fireTimer = std::max(0.0f, m_fireTimer - dt);
    } else {
        m_fireTimer += dt;
        if (m_fireTimer >= m_fireTime) {
            services.SpawnFireOnSquare(ship, m_fireX, m_fireZ);
            Spark();
            m_fireTimer = 0.0f;
        }
    }
    // Sparks run on their own counter, whichever way the fire timer went, so a conduit goes on
    // sparking under repair or beside a fire.
    m_sparkingCounter -= dt;
    if (m_sparkingCounter < 0.0f) {
        m_sparkingCounter = engine::SharedRandom::Range(0.5f, 1.25f);
        Spark();
    }
}
