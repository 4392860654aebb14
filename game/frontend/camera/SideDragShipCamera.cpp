/*
 * Turns a drag on screen into a position between 0 and 1 along a track and places the camera's
 * carts there. Each frame Update projects the ship's forward direction onto the screen and passes
 * it to Step with the player's options; Step combines it with the motion last stored by
 * OnPanInput. Enabling the camera recentres it and stops any coasting.
 */
#include "game/frontend/camera/SideDragShipCamera.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"

VX_REGISTER_COMPONENT(SideDragShipCamera);

void SideDragShipCamera::VisitFields(engine::FieldVisitor& v) {
    ShipCamera::VisitFields(v);
    engine::Field(v, "m_dollyCarts", m_dollyCarts);
    engine::Field(v, "m_trackStart", m_trackStart);
    engine::Field(v, "m_trackDirection", m_trackDirection);
    engine::Field(v, "m_dollyCartMax", m_dollyCartMax);
    engine::Field(v, "m_playerShip", m_playerShip);
    engine::Field(v, "m_panSpeedNormalised", m_panSpeedNormalised);
    engine::Field(v, "m_panVelocityDamp", m_panVelocityDamp);
    engine::Field(v, "m_panApplyVelocityThreshold", m_panApplyVelocityThreshold);
}

void SideDragShipCamera::OnEnable() {
    m_currentPan = 0.5f;
    m_currentPanVelocity = 0.0f;
    PlaceCarts();
}

void SideDragShipCamera::Update() {
    engine::Vector2 along;
    const engine::Camera* main = engine::Camera::GetMain();
    if (const engine::GameObject* ship = m_playerShip.Get(); ship && main) {
        const engine::Transform& t = ship->GetTransform();
        const engine::Vector3 a = main->WorldToScreenPoint(t.GetPosition());
        const engine::Vector3 b =
            main->WorldToScreenPoint(t.GetPosition() + t.GetRotation() * engine::Vector3::Forward);
        along = {b.x - a.x, b.y - a.y};
    }
    const SystemData* options = SaveTypeAccess::CurrentSystemData();
    // Without saved options the drag runs at sensitivity 1 and is not inverted.
    Step(static_cast<float>(engine::Time::DeltaTime()), along,
         options ? options->GetSensitivityInternalCameraActual() : 1.0f, options && options->GetHorizontalZoomedFlip());
}

void SideDragShipCamera::Step(float t, engine::Vector2 screenAlongShip, float sensitivity, bool invert) {
    const float length = screenAlongShip.Magnitude();
    // A ship seen end-on, or no ship or main camera, gives a length near zero; the zero direction
    // then avoids a division by zero and lets the camera coast.
    const engine::Vector2 d = length > 1e-5f ? screenAlongShip * (1.0f / length) : engine::Vector2{};
    const float v =
        t * (d.x * m_motion.x + d.y * m_motion.y) * m_panSpeedNormalised * (invert ? 1.0f : -1.0f) * sensitivity;
    // With t 0.02, a drag of 10 along the ship, speed 0.3 and sensitivity 1, v is -0.06 and the
    // pan goes from 0.5 to 0.44. Once the drag stops, the next call moves it another -0.06 and
    // damping of 0.1 leaves -0.054.
    if (std::abs(v) >= m_panApplyVelocityThreshold) {
        m_currentPan = engine::Mathf::Clamp01(m_currentPan + v);
        m_currentPanVelocity = v;
    } else {
        m_currentPan = engine::Mathf::Clamp01(m_currentPan + m_currentPanVelocity);
        m_currentPanVelocity -= m_currentPanVelocity * m_panVelocityDamp;
    }
    PlaceCarts();
}

void SideDragShipCamera::PlaceCarts() {
    for (const auto& cart : m_dollyCarts)
        if (engine::Transform* t = cart.Get())
            t->SetLocalPosition(m_trackStart + m_trackDirection * (m_currentPan * m_dollyCartMax));
}
