// A character as a thing that burns. Standing in fire for long enough sets it alight (unless it
// carries an extinguisher); while alight it takes damage, drops what it carries and chars, until
// the fire goes out by itself, in thin air or a breach, or under an extinguisher's spray.
#pragma once

#include <limits>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/rooms/IFire.h"

class CharacterAvatar;
class FireEffectController;

namespace engine {
class Transform;
}

class CharacterFireController : public IFire, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;
    void TickFire(float dt);

    bool IsOnFire() const override { return m_isOnFire; }
    bool PartExtinguish(float amount) override;
    void DoExtinguishImmediate() override;
    // A burning character sets nothing else alight.
    bool CanDealDamage() const override { return false; }
    float GetIntensity() const override { return m_fireIntensity; }

    // From the fire volumes, each frame the character stands in one.
    void TakeFireDamage(float intensity);
    float GetTimeSinceLastTouchedFire() const { return m_timeSinceTouchedFire; }
    float GetFireContactTime() const { return m_fireContactTimer; }
    void SetFireResistant(bool resistant) { m_isFireResistant = resistant; }
    bool IsFireResistant() const { return m_isFireResistant; }
    void SetBeingExtinguished(bool extinguishing) { m_isExtinguishing = extinguishing; }
    bool GetBeingExtinguished() const { return m_isExtinguishing; }
    CharacterAvatar* GetCharacter() const { return m_character.Get(); }

    engine::Handle<CharacterAvatar> m_character;
    engine::Handle<FireEffectController> m_fireFX;
    engine::Handle<engine::Transform> m_fireNode;
    engine::Handle<engine::Transform> m_firePositionTrack;
    float m_fireDamagePerSecond = 5.0f;
    float m_oxygenExtinguishLevel = 0.75f;
    float m_timeUntilIgniteCharacter = 5.0f;
    float m_timeToSelfExtinguish = 15.0f;
    float m_timeToFullyCharred = 5.0f;
    float m_timeToClearCharring = 3.0f;
    float m_fireDamagePerSecondNotOnFirePerFireIntensity = 3.0f;
    // Fire damage to apply; the health state takes it.
    engine::Event<float> OnTakeFireDamage;
    bool m_isOnFire = false;
    bool m_burntThisFrame = false;
    float m_burnWithIntensity = 0.0f;
    bool m_isExtinguishing = false;
    bool m_isFireResistant = false;
    float m_fireIntensity = 0.0f;
    float m_fireContactTimer = 0.0f;
    // Never touched yet: a character fresh aboard has not just stepped out of a fire.
    float m_timeSinceTouchedFire = std::numeric_limits<float>::max();

private:
    void GoOut();
    void Ignite();
    bool IsSeatedInEscapePod() const;
};
