/*
 * Enabling finds the orbital body, if content did not set it, and puts it at the start angle; each
 * update then adds the frame's share of the speed to that body's horizontal axis. With no body,
 * both steps do nothing.
 */
#include "game/frontend/camera/AutoOrbitCamera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraRigBodies.h"
#include "engine/render/VirtualCamera.h"

VX_REGISTER_COMPONENT(AutoOrbitCamera);

void AutoOrbitCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_virtualCamera", m_virtualCamera);
    engine::Field(v, "m_orbitalTransposer", m_orbitalTransposer);
    engine::Field(v, "m_startOrbitValue", m_startOrbitValue);
    engine::Field(v, "m_orbitSpeed", m_orbitSpeed);
}

void AutoOrbitCamera::OnEnable() {
    // The orbital body is taken from the camera when the content names only the camera.
    if (!m_orbitalTransposer.Get())
        if (engine::VirtualCamera* camera = m_virtualCamera.Get())
            m_orbitalTransposer = camera->GetGameObject().GetComponent<engine::CameraOrbitalBody>();
    // This runs on each enable, so switching the view off and on restarts the orbit.
    if (engine::CameraOrbitalBody* orbit = m_orbitalTransposer.Get()) orbit->SetHorizontalAxisValue(m_startOrbitValue);
}

void AutoOrbitCamera::Update() { Turn(static_cast<float>(engine::Time::DeltaTime())); }

void AutoOrbitCamera::Turn(float seconds) {
    // The angle lives in the body, not here: at a speed of 10, half a second adds 5 to whatever
    // value it holds.
    if (engine::CameraOrbitalBody* orbit = m_orbitalTransposer.Get())
        orbit->SetHorizontalAxisValue(orbit->m_horizontalAxisValue + seconds * m_orbitSpeed);
}
