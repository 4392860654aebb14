/*
 * Turns the first touch into a two-axis output once per frame. Start finds the interaction camera
 * for the object's layer and takes the sensitivity from the system data. Update then either hands
 * the touch to ContinueDrag or eases the knob home and sends zero, and UpdateVisuals turns and
 * fades the arrow for both. m_isDragging carries the drag from frame to frame, so a finger that
 * slides off the collider keeps hold of the knob.
 */
#include "game/interface/input/AnalogStick.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SlicedSprite.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(AnalogStick);

namespace {
// How fast a released knob springs back, as a share of the way per second of game time.
constexpr float c_returnSpeed = 15.0f;
}  // namespace

void AnalogStick::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_stickBase", m_stickBase);
    engine::Field(v, "m_handle", m_handle);
    engine::Field(v, "m_feedbackPivot", m_feedbackPivot);
    engine::Field(v, "m_feedbackSprite", m_feedbackSprite);
    engine::Field(v, "m_maxDistance", m_maxDistance);
    engine::Field(v, "m_feedbackLerpSpeed", m_feedbackLerpSpeed);
    engine::Field(v, "m_alphaScaling", m_alphaScaling);
    engine::Field(v, "m_outputSensitivity", m_outputSensitivity);
}

// maxDistance is in the base's local units; zero or less makes a stick that reports no push.
void AnalogStick::SetUp(engine::Transform* stickBase, engine::Transform* handle, engine::Transform* feedbackPivot,
                        engine::SlicedSprite* feedbackSprite, float maxDistance) {
    m_stickBase = stickBase;
    m_handle = handle;
    m_feedbackPivot = feedbackPivot;
    m_feedbackSprite = feedbackSprite;
    m_maxDistance = maxDistance;
}

void AnalogStick::SetOutputSensitivity(float normalised) {
    // Linear from 0.75 to 6: an option of 0.5 gives 0.75 + 5.25 * 0.5 = 3.375.
    m_outputSensitivity = m_outputSensMin + (m_outputSensMax - m_outputSensMin) * engine::Mathf::Clamp01(normalised);
}

void AnalogStick::Start() {
    if (const engine::Transform* base = m_stickBase.Get()) m_initialPosition = base->GetPosition();
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    // Looked up once, here. While this handle is empty no touch can begin a drag.
    m_interactionCamera = stack ? stack->GetCameraFor(GetGameObject().GetLayer()) : nullptr;

    if (const SystemData* data = SaveTypeAccess::CurrentSystemData(true))
        SetOutputSensitivity(data->GetSensitivityTargetingNormalised());
    else
        DebugLogWrapper::Log("AnalogStick: no system data, keeping the default sensitivity 1");
}

void AnalogStick::Update() {
    // No touches means the drag is over, even if no Ended phase was seen.
    if (engine::Input::GetTouchCount() == 0) {
        m_isDragging = false;
    } else {
        // Only the touch at index 0 counts; further fingers are ignored.
        const engine::Touch& touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                const UIInteractionCamera* camera = m_interactionCamera.Get();
                engine::RaycastHit hit;
                // The ray tests every layer, so the hit must be compared with this very object; a
                // hit on anything else starts no drag.
                if (camera && camera->Raycast(touch.position, engine::LayerMask::kEverything, hit) &&
                    hit.GetCollider() && &hit.GetCollider()->GetGameObject() == &GetGameObject()) {
                    m_isDragging = true;
                    ContinueDrag(touch.position);
                }
                break;
            }
            case engine::TouchPhase::Moved:
            // A resting finger still sends its push, since listeners get a value per frame and not
            // per change.
            case engine::TouchPhase::Stationary:
                if (m_isDragging) ContinueDrag(touch.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                m_isDragging = false;
                break;
        }
    }
    // A running drag has had its turn in ContinueDrag; going on would pull the knob back and send
    // zero after the push.
    if (m_isDragging) return;

    if (engine::Transform* handle = m_handle.Get()) {
        // Share of the remaining way covered this frame: at 30 frames a second 15 / 30 = 0.5, so
        // the distance halves each frame. The clamp keeps a long frame from overshooting the
        // centre.
        const float t = engine::Mathf::Clamp01(static_cast<float>(engine::Time::DeltaTime()) * c_returnSpeed);
        handle->SetLocalPosition(engine::Vector3::Lerp(handle->GetLocalPosition(), engine::Vector3::Zero, t));
    }
    UpdateVisuals(engine::Vector2::Zero);
    OnInputAxis.Invoke(0.0f, 0.0f);
}

void AnalogStick::ContinueDrag(engine::Vector2 screenPosition) {
    const UIInteractionCamera* uiCamera = m_interactionCamera.Get();
    const engine::Camera* camera = uiCamera ? uiCamera->GetCamera() : nullptr;
    const engine::Transform* base = m_stickBase.Get();
    // Nothing is sent this frame and the knob stays where it was.
    if (!camera || !base) return;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    // Cutting the finger's ray with the base's own plane, then going to local space, measures the
    // push in the stick's units however the base is placed or turned.
    const engine::Plane plane(base->GetForward(), base->GetPosition());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return;
    const engine::Vector3 local = base->InverseTransformPoint(ray.GetPoint(enter));
    // A knob without travel stays centred: dividing by it would send NaNs to the camera.
    const bool hasTravel = m_maxDistance > 0.0f;
    // Shortens the vector but keeps its direction: with a travel of 50, (60, 80) becomes (30, 40).
    const engine::Vector2 push =
        hasTravel ? engine::Vector2::ClampMagnitude({local.x, local.y}, m_maxDistance) : engine::Vector2::Zero;
    if (engine::Transform* handle = m_handle.Get())
        handle->SetLocalPosition({push.x, push.y, handle->GetLocalPosition().z});
    m_axisOutput = hasTravel ? push / m_maxDistance : engine::Vector2::Zero;
    // Only the event carries the sensitivity; GetAxisOutput and the arrow get the push at length 0
    // to 1.
    OnInputAxis.Invoke(m_axisOutput.x * m_outputSensitivity, m_axisOutput.y * m_outputSensitivity);
    UpdateVisuals(m_axisOutput);
}

void AnalogStick::UpdateVisuals(engine::Vector2 axis) {
    // Below a length of about 0.032 the direction means little, so the arrow keeps its last angle
    // and only fades.
    if (axis.SqrMagnitude() > 0.001f) {
        if (engine::Transform* pivot = m_feedbackPivot.Get()) {
            // atan2 measures from the x axis, while an unturned arrow points up: a push of (0, 1)
            // gives 90 - 90 = 0, and (1, 0) gives -90.
            const float degrees = std::atan2(axis.y, axis.x) * engine::Mathf::Rad2Deg - 90.0f;
            pivot->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
        }
    }
    // An exponent below 1 lets light pushes show early: with 0.4, length 0.1 gives about 0.4 and
    // length 1 gives 1.
    const float target = std::pow(axis.Magnitude(), m_alphaScaling);
    const float t = engine::Mathf::Clamp01(static_cast<float>(engine::Time::DeltaTime()) * m_feedbackLerpSpeed);
    // Eased from the last value, so the arrow fades instead of jumping: at speed 10 and 30 frames
    // a second it covers a third of the way per frame.
    m_currentAlpha = engine::Mathf::Lerp(m_currentAlpha, target, t);
    if (engine::SlicedSprite* sprite = m_feedbackSprite.Get()) {
        engine::Color color = sprite->GetColor();
        color.a = engine::Mathf::Clamp01(m_currentAlpha);
        sprite->SetColor(color);
    }
}
