// The player ship's cameras: one ShipCamera per mode, exactly one of them active. Missions switch
// modes for their sequences (landing, wormholes, tutorials) and ask whether the view is outside;
// the camera tutorial polls the pan motion gathered since it last asked.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/frontend/camera/ShipCamera.h"

class ShipCameraController : public engine::Component {
public:
    enum class CameraMode : int32_t {
        Interior = 0,
        InteriorCloseUp = 1,
        ExteriorLanded = 2,
        Exterior01 = 3,
        Exterior02 = 4,
        Exterior03 = 5,
        Exterior04 = 6,
        TaggingMode = 7,
        Hyperjump = 8,
        Wormhole = 9,
    };
    static constexpr size_t kModeCount = 10;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Shows the mode's camera and hides every other; the orbits (and the tagging camera) take over
    // the placement of the view they replace, the first orbit only when coming from a wider one.
    void SetCameraMode(CameraMode mode);
    CameraMode GetMode() const { return m_mode; }
    ShipCamera* GetCurrentCamera() const { return CameraOf(m_mode); }
    ShipCamera* CameraOf(CameraMode mode) const;
    bool IsExterior() const;
    bool IsInterior() const;

    // The player's pan this frame; a motion worth noticing is also kept for the camera tutorial.
    void SetCameraInputAxis(const engine::Vector2& motion);
    engine::Vector2 GetCurrentMotion() const { return m_currentMotion; }
    // The kept motion, zeroed as it is read.
    engine::Vector2 GetAndConsumeCachedMotion();

    // In mode order (Interior first).
    std::array<engine::Handle<ShipCamera>, kModeCount> m_cameras;
    CameraMode m_lastToggleMode = CameraMode::Exterior02;

private:
    CameraMode m_mode = CameraMode::Interior;
    engine::Vector2 m_currentMotion;
    engine::Vector2 m_cachedMotionForTutorial;
};
