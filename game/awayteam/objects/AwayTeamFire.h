// A spot of fire in an away level: it grows by itself, the crew's spray puts it out bit by bit or
// at once, it hurts once strong, and it clears itself away two seconds after going out unless it
// reignites.
#pragma once

#include "game/ship/rooms/IFire.h"

class FireEffectController;

class AwayTeamFire : public IFire {
public:
    static constexpr float c_removalSeconds = 2.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void Tick(float dt);

    bool IsOnFire() const override { return m_fireAmount > 0.0f; }
    bool PartExtinguish(float amount) override;
    void DoExtinguishImmediate() override { m_fireAmount = -1.0f; }
    bool CanDealDamage() const override { return m_fireAmount > 0.5f; }
    float GetIntensity() const override { return m_fireAmount; }

    engine::Handle<FireEffectController> m_effectController;
    float m_fireIncreaseAmount = 0.05f;
    float m_initialFireAmt = 0.0f;
    bool m_shouldReignite = false;

private:
    float m_removalTimer = 0.0f;
    float m_fireAmount = 0.0f;
    bool m_wasPartExtinguishedThisFrame = false;
};
