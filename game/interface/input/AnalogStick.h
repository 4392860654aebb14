// An on-screen analog stick: a touch that begins on the stick's own collider drags its knob within
// a circle on the base's plane, and the push (up to length 1, times the player's targeting
// sensitivity) goes to OnInputAxis every frame; let go, the knob springs back and the output is
// zero. A feedback arrow turns towards the push and shows more strongly the harder it is.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class SlicedSprite;
class Transform;
}  // namespace engine
class UIInteractionCamera;

class AnalogStick : public engine::Component {
public:
    static constexpr float m_outputSensMin = 0.75f;
    static constexpr float m_outputSensMax = 6.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // From the normalised option (0..1) to the output's scale.
    void SetOutputSensitivity(float normalised);
    float GetOutputSensitivity() const { return m_outputSensitivity; }
    engine::Vector2 GetAxisOutput() const { return m_axisOutput; }
    bool IsDragging() const { return m_isDragging; }

    void SetUp(engine::Transform* stickBase, engine::Transform* handle, engine::Transform* feedbackPivot,
               engine::SlicedSprite* feedbackSprite, float maxDistance);

    engine::Event<float, float> OnInputAxis;

private:
    void ContinueDrag(engine::Vector2 screenPosition);
    void UpdateVisuals(engine::Vector2 axis);

    engine::Handle<engine::Transform> m_stickBase;
    engine::Handle<engine::Transform> m_handle;
    engine::Handle<engine::Transform> m_feedbackPivot;
    engine::Handle<engine::SlicedSprite> m_feedbackSprite;
    float m_maxDistance = 1.0f;
    float m_feedbackLerpSpeed = 10.0f;
    float m_alphaScaling = 0.4f;
    float m_outputSensitivity = 1.0f;
    engine::Vector2 m_axisOutput;
    engine::Vector3 m_initialPosition;
    bool m_isDragging = false;
    engine::Handle<UIInteractionCamera> m_interactionCamera;
    float m_currentAlpha = 0.0f;
};
