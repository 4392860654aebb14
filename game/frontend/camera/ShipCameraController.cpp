/*
 * Keeps one ship camera live at a time, chosen by m_mode, and routes input to it. SetCameraMode
 * does the switching by visiting the camera of every mode and activating just the matching one.
 * Zoom makes a loop: SetZoom passes the input to the current camera, which may raise a shift
 * event, and the handlers subscribed in WireZoomChain answer by calling SetCameraMode for the
 * neighbouring view. Awake registers the object as input provider and mission service, and
 * OnDestroy takes each registration back.
 */
#include "game/frontend/camera/ShipCameraController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/VirtualCamera.h"
#include "game/flight/PlayerShipMotionControl.h"

VX_REGISTER_COMPONENT(ShipCameraController);

namespace {
// Relies on the four orbit modes being consecutive in the enum, as do CameraFor and WireZoomChain.
bool IsOrbit(ShipCameraMode mode) { return mode >= ShipCameraMode::Exterior01 && mode <= ShipCameraMode::Exterior04; }
}  // namespace

void ShipCameraController::VisitFields(engine::FieldVisitor& v) {
    CameraController::VisitFields(v);
    engine::Field(v, "m_interiorCameraCloseUp", m_interiorCameraCloseUp);
    engine::Field(v, "m_interiorCamera", m_interiorCamera);
    engine::Field(v, "m_exteriorCameraLanded", m_exteriorCameraLanded);
    engine::Field(v, "m_exteriorCameraOrbit01", m_exteriorCameraOrbit[0]);
    engine::Field(v, "m_exteriorCameraOrbit02", m_exteriorCameraOrbit[1]);
    engine::Field(v, "m_exteriorCameraOrbit03", m_exteriorCameraOrbit[2]);
    engine::Field(v, "m_exteriorCameraOrbit04", m_exteriorCameraOrbit[3]);
    engine::Field(v, "m_targetingModeCamera", m_targetingModeCamera);
    engine::Field(v, "m_hyperJumpCamera", m_hyperJumpCamera);
    engine::Field(v, "m_wormholeCamera", m_wormholeCamera);
    engine::Field(v, "m_playerShip", m_playerShip);
    engine::Field(v, "m_panSpeedNormalised", m_panSpeedNormalised);
}

void ShipCameraController::Awake() {
    engine::CameraRigInput::SetProvider(this, [this](std::string_view name) { return GetInputAxis(name); });
    MissionPresentationServices::Provide(this);
    MissionCameraZoomServices::Provide(this);
    MissionCameraPanServices::Provide(this);
    // Puts every assigned camera into a known state, with only the interior one active.
    SetCameraMode(CameraMode::Interior);
    WireZoomChain();
}

void ShipCameraController::OnDestroy() {
    engine::CameraRigInput::ClearProvider(this);
    MissionPresentationServices::Withdraw(this);
    MissionCameraZoomServices::Withdraw(this);
    MissionCameraPanServices::Withdraw(this);
}

void ShipCameraController::Update() { HandlePinchZoom(); }

void ShipCameraController::WireZoomChain() {
    // A second wiring would subscribe every handler twice.
    if (m_wired) return;
    m_wired = true;
    // Builds a handler that switches to a fixed mode; the mode is captured by value because the
    // handler outlives this call.
    auto to = [this](CameraMode mode) { return [this, mode] { SetCameraMode(mode); }; };
    if (ShipCamera* c = m_interiorCameraCloseUp.Get()) c->OnShiftCameraLevelOut.Subscribe(to(CameraMode::Interior));
    if (ShipCamera* c = m_interiorCamera.Get()) {
        c->OnShiftCameraLevelIn.Subscribe(to(CameraMode::InteriorCloseUp));
        // The ship's state is read when the event fires, so the same zoom leads to the landed view
        // on the ground and to Exterior01 in flight.
        c->OnShiftCameraLevelOut.Subscribe([this] { SetCameraMode(ExteriorForShipState(GetShipState())); });
    }
    // The landed view gets no outward handler here, so it is the end of the chain on the ground.
    if (ShipCamera* c = m_exteriorCameraLanded.Get()) c->OnShiftCameraLevelIn.Subscribe(to(CameraMode::Interior));
    // Indexed by orbit camera: the mode reached by zooming in from it, so the first orbit leads
    // back inside.
    const CameraMode in[4] = {CameraMode::Interior, CameraMode::Exterior01, CameraMode::Exterior02,
                              CameraMode::Exterior03};
    for (int i = 0; i < 4; ++i) {
        ShipCamera* c = m_exteriorCameraOrbit[i].Get();
        if (!c) continue;
        c->OnShiftCameraLevelIn.Subscribe(to(in[i]));
        // Orbit 0 goes out to Exterior02, 1 to Exterior03 and 2 to Exterior04; the last has
        // nowhere further to go.
        if (i < 3)
            c->OnShiftCameraLevelOut.Subscribe(
                to(static_cast<CameraMode>(static_cast<int>(CameraMode::Exterior02) + i)));
    }
}

ShipCamera* ShipCameraController::CameraFor(CameraMode mode) const {
    switch (mode) {
        case CameraMode::Interior:
            return m_interiorCamera.Get();
        case CameraMode::InteriorCloseUp:
            return m_interiorCameraCloseUp.Get();
        case CameraMode::ExteriorLanded:
            return m_exteriorCameraLanded.Get();
        case CameraMode::Exterior01:
        case CameraMode::Exterior02:
        case CameraMode::Exterior03:
        case CameraMode::Exterior04:
            // The distance from Exterior01 is the array index, so Exterior03 gives 2.
            return m_exteriorCameraOrbit[static_cast<int>(mode) - static_cast<int>(CameraMode::Exterior01)].Get();
        case CameraMode::TaggingMode:
            return m_targetingModeCamera.Get();
        case CameraMode::Hyperjump:
            return m_hyperJumpCamera.Get();
        case CameraMode::Wormhole:
            return m_wormholeCamera.Get();
    }
    return nullptr;
}

void ShipCameraController::SetCameraMode(CameraMode mode) {
    // Saved before m_mode is overwritten, since the inherit choice below depends on where the
    // player came from.
    const CameraMode previous = m_mode;
    m_mode = mode;
    for (int i = 0; i < c_modeCount; ++i) {
        const auto each = static_cast<CameraMode>(i);
        ShipCamera* camera = CameraFor(each);
        if (!camera) continue;
        bool inherit = false;
        // The nearest orbit takes over the view only when coming from a farther orbit; entered
        // from inside or from the landed view, it starts from its own position.
        if (each == CameraMode::Exterior01)
            inherit = previous == CameraMode::Exterior02 || previous == CameraMode::Exterior03 ||
                      previous == CameraMode::Exterior04;
        else if (IsOrbit(each) || each == CameraMode::TaggingMode)
            inherit = true;
        // The inherit flag matters only for the camera being activated; the others ignore it.
        camera->SetCameraActive(each == mode, inherit);
    }
    // Every switch forgets the remembered orbit, so a caller that wants it kept must store it
    // after this call.
    m_lastToggleMode = CameraMode::Exterior02;
}

bool ShipCameraController::IsExterior() const {
    return m_mode >= CameraMode::ExteriorLanded && m_mode <= CameraMode::Exterior04;
}

bool ShipCameraController::IsInterior() const {
    return m_mode == CameraMode::Interior || m_mode == CameraMode::InteriorCloseUp;
}

CurrentShipState ShipCameraController::GetShipState() const {
    const engine::GameObject* ship = m_playerShip.Get();
    const auto* flight = ship ? ship->GetComponentInChildren<PlayerShipMotionControl>() : nullptr;
    // A missing ship or flight component counts as landed, which makes the landed view the
    // exterior one.
    return flight ? flight->GetCurrentShipState() : CurrentShipState::Landed;
}

ShipCameraController::CameraMode ShipCameraController::ExteriorForShipState(CurrentShipState state) {
    switch (state) {
        case CurrentShipState::Landed:
        case CurrentShipState::TakingOff:
        case CurrentShipState::Landing:
            return CameraMode::ExteriorLanded;
        default:
            return CameraMode::Exterior01;
    }
}

void ShipCameraController::ToggleInternalExternal() {
    if (m_mode == CameraMode::InteriorCloseUp || IsExterior()) {
        const CameraMode left = m_mode;
        SetCameraMode(CameraMode::Interior);
        // Has to follow SetCameraMode, which resets this field. Leaving Exterior03 stores
        // Exterior03, and the next toggle in flight returns there; leaving the close-up or landed
        // view stores Exterior02.
        m_lastToggleMode = IsOrbit(left) ? left : CameraMode::Exterior02;
        return;
    }
    // Tagging, hyperjump and wormhole views do not react to the toggle.
    if (m_mode != CameraMode::Interior) return;
    if (ExteriorForShipState(GetShipState()) == CameraMode::ExteriorLanded) {
        SetCameraMode(CameraMode::ExteriorLanded);
        return;
    }
    SetCameraMode(IsOrbit(m_lastToggleMode) ? m_lastToggleMode : CameraMode::Exterior02);
}

void ShipCameraController::SetZoom(float delta) {
    if (ShipCamera* camera = GetCurrentCamera()) camera->OnZoomInput(delta);
}

void ShipCameraController::SetCameraInputAxis(engine::Vector2 motion) {
    m_currentMotion = motion;
    // Only real motion is cached, so the zero input that follows a pan does not wipe it before it
    // is read. Comparing squared lengths avoids a square root.
    if (motion.SqrMagnitude() > c_negligibleMotionSqr) m_cachedMotionForTutorial = motion;
    if (ShipCamera* camera = GetCurrentCamera()) camera->OnPanInput(motion);
}

// Reading clears the cache, so one pan is reported once and further calls return zero until the
// next motion.
engine::Vector2 ShipCameraController::GetAndConsumeCachedMotion() {
    const engine::Vector2 cached = m_cachedMotionForTutorial;
    m_cachedMotionForTutorial = {};
    return cached;
}

void ShipCameraController::SetAccelerometerInputAxis(engine::Vector2 motion) {
    if (ShipCamera* camera = GetCurrentCamera()) camera->OnAccelerometerInput(motion);
}

float ShipCameraController::GetInputAxis(std::string_view axisName) const {
    // The close-up view gets no axis input, so panning does not turn the rig there.
    if (m_mode == CameraMode::InteriorCloseUp) return 0.0f;
    // Any name other than "Mouse X" gets the vertical motion.
    return axisName == "Mouse X" ? m_currentMotion.x : m_currentMotion.y;
}
