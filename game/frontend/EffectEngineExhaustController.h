// An engine's or a jetpack's exhaust effect: holds the amount the effect eases its flame toward,
// and each frame eases the shown amount toward it (game time, so a paused game holds the flame).
// The flame object, when there is one, is stretched along its z axis by the shown amount and
// hidden while the amount is nil.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"

class EffectEngineExhaustController : public IEffectEngineExhaust {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Clamped to 0..1; a NaN counts as 0.
    void SetAmount(float amount) override;
    float GetTargetAmount() const { return m_targetAmount; }
    // What the flame shows now, on its way to the target.
    float GetCurrentAmount() const { return m_currentAmount; }
    // Moves the shown amount `seconds` further toward the target and shapes the flame.
    void Ease(float seconds);

    float m_targetAmount = 0.0f;
    // Share of the remaining gap closed per second (exponential: quick at first, gentle at the end).
    float m_easeRate = 4.0f;
    engine::Handle<engine::GameObject> m_flame;
    // The flame's z scale at full burn, and its width (x, y scale) at none and at full burn.
    float m_flameLength = 1.0f;
    float m_flameWidthMin = 0.6f;
    float m_flameWidthMax = 1.0f;

private:
    void ShapeFlame();

    float m_currentAmount = 0.0f;
};
