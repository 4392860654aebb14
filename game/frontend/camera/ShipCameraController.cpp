#include "game/frontend/camera/ShipCameraController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipCameraController);

namespace {
// The scene names each mode's camera in mode order.
constexpr const char* kCameraFields[ShipCameraController::kModeCount] = {
    "m_interiorCamera",        "m_interiorCameraCloseUp", "m_exteriorCameraLanded",  "m_exteriorCameraOrbit01",
    "m_exteriorCameraOrbit02", "m_exteriorCameraOrbit03", "m_exteriorCameraOrbit04", "m_targetingModeCamera",
    "m_hyperJumpCamera",       "m_wormholeCamera"};
}  // namespace

void ShipCameraController::VisitFields(engine::FieldVisitor& v) {
    for (size_t i = 0; i < kModeCount; ++i) engine::Field(v, kCameraFields[i], m_cameras[i]);
}

void ShipCameraController::Awake() { SetCameraMode(CameraMode::Interior); }

ShipCamera* ShipCameraController::CameraOf(CameraMode mode) const {
    const auto i = static_cast<size_t>(mode);
    return i < kModeCount ? m_cameras[i].Get() : nullptr;
}

void ShipCameraController::SetCameraMode(CameraMode mode) {
    const CameraMode previous = m_mode;
    m_mode = mode;
    for (size_t i = 0; i < kModeCount; ++i) {
        ShipCamera* camera = m_cameras[i].Get();
        if (!camera) continue;
        const auto own = static_cast<CameraMode>(i);
        const bool active = own == mode;
        if (active) {
            bool inherit = false;
            switch (own) {
                case CameraMode::Exterior01:
                    inherit = previous == CameraMode::Exterior02 || previous == CameraMode::Exterior03 ||
                              previous == CameraMode::Exterior04;
                    break;
                case CameraMode::Exterior02:
                case CameraMode::Exterior03:
                case CameraMode::Exterior04:
                case CameraMode::TaggingMode:
                    inherit = true;
                    break;
                default:
                    break;
            }
            if (inherit) camera->InheritPosition();
        }
        camera->GetGameObject().SetActive(active);
    }
    // An explicit change forgets the orbit a toggle would return to.
    m_lastToggleMode = CameraMode::Exterior02;
}

bool ShipCameraController::IsExterior() const {
    return m_mode >= CameraMode::ExteriorLanded && m_mode <= CameraMode::Exterior04;
}

bool ShipCameraController::IsInterior() const {
    return m_mode == CameraMode::Interior || m_mode == CameraMode::InteriorCloseUp;
}

void ShipCameraController::SetCameraInputAxis(const engine::Vector2& motion) {
    m_currentMotion = motion;
    if (motion.x * motion.x + motion.y * motion.y > 1e-4f) m_cachedMotionForTutorial = motion;
    if (ShipCamera* camera = GetCurrentCamera()) camera->OnPanInput(motion);
}

engine::Vector2 ShipCameraController::GetAndConsumeCachedMotion() {
    const engine::Vector2 motion = m_cachedMotionForTutorial;
    m_cachedMotionForTutorial = {};
    return motion;
}
