/*
 * Runs a character's fire from tick to tick. Fire volumes and extinguishers report between ticks
 * through TakeFireDamage and PartExtinguish; TickFire then turns the reported contact into a
 * timer, ignition and damage events. Every way of going out ends in GoOut, which keeps the flag,
 * the intensity and the effect in step. Damage is only announced through OnTakeFireDamage, not
 * subtracted here.
 */
#include "game/crew/fire/CharacterFireController.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/ship/rooms/FireEffectController.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(CharacterFireController);

void CharacterFireController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_character", m_character);
    engine::Field(v, "m_fireFX", m_fireFX);
    engine::Field(v, "m_fireNode", m_fireNode);
    engine::Field(v, "m_firePositionTrack", m_firePositionTrack);
    engine::Field(v, "m_fireDamagePerSecond", m_fireDamagePerSecond);
    engine::Field(v, "m_oxygenExtinguishLevel", m_oxygenExtinguishLevel);
    engine::Field(v, "m_timeUntilIgniteCharacter", m_timeUntilIgniteCharacter);
    engine::Field(v, "m_timeToSelfExtinguish", m_timeToSelfExtinguish);
    engine::Field(v, "m_timeToFullyCharred", m_timeToFullyCharred);
    engine::Field(v, "m_timeToClearCharring", m_timeToClearCharring);
    engine::Field(v, "m_fireDamagePerSecondNotOnFirePerFireIntensity", m_fireDamagePerSecondNotOnFirePerFireIntensity);
}

void CharacterFireController::OnEnable() { UpdateList::RegisterUpdate(this); }

void CharacterFireController::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    // Ticks stop once deregistered, so a fire left burning could no longer time out by itself.
    DoExtinguishImmediate();
}

void CharacterFireController::Tick() { TickFire(static_cast<float>(engine::Time::DeltaTime())); }

bool CharacterFireController::IsSeatedInEscapePod() const {
    CharacterAvatar* c = m_character.Get();
    Station* s = c ? c->GetCurrentStation() : nullptr;
    return s && s->GetStationType() == ShipStations::StationType::EscapePod;
}

// Only records the contact; TickFire applies it and clears it. A character seated in an escape
// pod, or whose health state isn't Normal, records none.
void CharacterFireController::TakeFireDamage(float intensity) {
    CharacterAvatar* c = m_character.Get();
    CharacterHealthState* health = c ? c->GetHealthState() : nullptr;
    if (IsSeatedInEscapePod()) return;
    if (health && health->GetCurrentState() != CharacterHealthState::CharacterState::Normal) return;
    m_burntThisFrame = true;
    // Overlapping fires don't add up: intensities 0.5 and 0.8 in one frame count as 0.8.
    m_burnWithIntensity = std::max(m_burnWithIntensity, intensity);
}

void CharacterFireController::GoOut() {
    m_isOnFire = false;
    m_fireIntensity = 0.0f;
    if (m_fireFX) m_fireFX->SetState(FireEffectController::State::Extinguished);
}

bool CharacterFireController::PartExtinguish(float amount) {
    // Cancels contact recorded earlier in the frame, so a spray can hold off ignition even before
    // the character burns.
    m_burntThisFrame = false;
    if (!m_isOnFire) return false;
    m_fireIntensity -= amount;
    if (m_fireIntensity < 0.0f) {
        GoOut();
        return true;
    }
    return false;
}

void CharacterFireController::DoExtinguishImmediate() {
    if (m_isOnFire) GoOut();
}

void CharacterFireController::Ignite() {
    m_isOnFire = true;
    m_fireIntensity = 1.0f;
    if (m_fireFX) {
        m_fireFX->GetGameObject().SetActive(true);
        m_fireFX->SetState(FireEffectController::State::Burning);
    }
    // Burning hands let go of what they hold.
    if (CharacterAvatar* c = m_character.Get()) FireExtinguisher::DropCarriedItem(*c);
}

void CharacterFireController::TickFire(float dt) {
    CharacterAvatar* c = m_character.Get();
    CharacterHealthState* health = c ? c->GetHealthState() : nullptr;
    // A character without a health state counts as normal and can burn.
    const bool normal = !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
    if (!normal) {
        DoExtinguishImmediate();
    } else {
        if (m_burntThisFrame) {
            m_burntThisFrame = false;
            m_timeSinceTouchedFire = 0.0f;
            // Resistance stops the contact timer, and so ignition, but the contact damage below
            // still applies.
            if (!m_isFireResistant) {
                const float before = m_fireContactTimer;
                m_fireContactTimer += dt;
                // Ignites only on the tick that crosses the limit: with 5 seconds, going from 4.99
                // to 5.01. To ignite again, the timer must first drop below the limit.
                if (before < m_timeUntilIgniteCharacter && m_fireContactTimer >= m_timeUntilIgniteCharacter) Ignite();
            }
            // Checked after ignition, so the tick that sets the character alight deals burning
            // damage instead of contact damage, not both. At 3 per second, intensity 0.5 and a
            // tick of 0.02 seconds, contact deals 0.03.
            if (!m_isOnFire)
                OnTakeFireDamage.Invoke(m_fireDamagePerSecondNotOnFirePerFireIntensity * dt * m_burnWithIntensity);
            // Reset each time it is used, or the maximum in TakeFireDamage would hold on to an
            // old, stronger fire.
            m_burnWithIntensity = 0.0f;
        } else {
            // Contact drains as fast as it builds: 3 seconds in fire and 2 outside leave 1 on the
            // timer.
            m_fireContactTimer = std::max(0.0f, m_fireContactTimer - dt);
            const float before = m_timeSinceTouchedFire;
            // From its starting value, the largest float, adding dt changes nothing, so an
            // untouched character never crosses the limit below.
            m_timeSinceTouchedFire += dt;
            if (m_isOnFire && before < m_timeToSelfExtinguish && m_timeSinceTouchedFire >= m_timeToSelfExtinguish)
                GoOut();
        }
        // Tested afresh, because either branch above may just have lit the fire or put it out.
        if (m_isOnFire) {
            OnTakeFireDamage.Invoke(m_fireDamagePerSecond * dt);
            CharacterMovementController* movement = c ? c->GetMovementController() : nullptr;
            ShipRoomArea* room = movement ? movement->GetRoomArea() : nullptr;
            ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
            // Comes after the damage, so the tick in which thin air or a breach ends the fire
            // still hurts. Without a known room the fire burns on.
            if (air && (air->GetRoomOxygenNormalised() < m_oxygenExtinguishLevel || air->IsBreached())) GoOut();
            if (CharacterAnimation* animation = c ? c->GetAnimation() : nullptr) animation->SetOnFire();
        }
    }
    // Runs in every health state, so the effect keeps following the tracked point.
    if (m_fireNode && m_firePositionTrack) m_fireNode->SetPosition(m_firePositionTrack->GetPosition());
    // The burn shows on the character's looks, which the medical bay clears too.
    if (CharacterGraphics* graphics = c ? c->GetGraphics() : nullptr)
        graphics->SetCharredAmount(graphics->GetCharredAmount() +
                                   (m_isOnFire ? dt / m_timeToFullyCharred : -dt / m_timeToClearCharring));
}
