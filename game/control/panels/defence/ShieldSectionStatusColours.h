// The colours every shield section display shares, and the clock that keeps their recharge
// animations in step: it runs while any display reads it and falls back to 0 once none does, so
// all sections restart together.
#pragma once

#include "engine/core/Component.h"

class ReusableGradient;

class ShieldSectionStatusColours : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;
    // One frame of the clock: advances when read since the last frame, else resets.
    void Advance(float dt);

    // Marks the clock as read this frame.
    float GetAnimSyncTimer();
    const ReusableGradient* GetColorGradientForShield() const { return m_colorGradient; }
    const ReusableGradient* GetColorGradientForShieldText() const { return m_colorGradientText; }
    const ReusableGradient* GetColorGradientForHull() const { return m_colorGradientHull; }

    const ReusableGradient* m_colorGradient = nullptr;
    const ReusableGradient* m_colorGradientHull = nullptr;
    const ReusableGradient* m_colorGradientText = nullptr;
    float m_animSyncTimer = 0.0f;
    bool m_gotThisFrame = false;
};
