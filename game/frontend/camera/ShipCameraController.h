// The player ship's cameras: one ShipCamera per mode, exactly one of them live. Zooming past a
// camera's range moves along the chain interior close-up - interior - exterior orbits 01..04 (or
// the landed view while the ship is down); Z toggles between the interior and the exterior orbit
// last left. Pan, tilt and zoom from the input filters go to the live camera. It answers mission
// control's camera-mode asks (tagging mode) and feeds the camera rig's input axes.
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/control/services/MissionCameraPanServices.h"
#include "game/control/services/MissionCameraZoomServices.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/frontend/camera/CameraController.h"
#include "game/frontend/camera/ShipCamera.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class ShipCameraController : public CameraController,
                             public MissionPresentationServices,
                             public MissionCameraZoomServices,
                             public MissionCameraPanServices {
public:
    using CameraMode = ShipCameraMode;
    static constexpr int c_modeCount = 10;
    static constexpr float c_negligibleMotionSqr = 1e-4f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetCameraMode(CameraMode mode);
    CameraMode GetMode() const { return m_mode; }
    CameraMode GetLastToggleMode() const { return m_lastToggleMode; }
    ShipCamera* GetCurrentCamera() const { return CameraFor(m_mode); }
    ShipCamera* CameraFor(CameraMode mode) const;
    bool IsExterior() const;
    bool IsInterior() const;
    engine::Vector2 GetCurrentMotion() const { return m_currentMotion; }
    engine::Vector2 GetAndConsumeCachedMotion();
    float GetInputAxis(std::string_view axisName) const;

    void ToggleInternalExternal() override;
    void SetZoom(float delta) override;
    void SetCameraInputAxis(engine::Vector2 motion) override;
    void SetAccelerometerInputAxis(engine::Vector2 motion) override;

    void DebugZoomIn() { SetZoom(0.1f); }
    void DebugZoomOut() { SetZoom(-0.1f); }

    // Mission control's asks.
    ShipCameraMode GetShipCameraMode() const override { return m_mode; }
    void SetShipCameraMode(ShipCameraMode mode) override { SetCameraMode(mode); }
    engine::Vector2 ConsumeCameraPanMotion() override { return GetAndConsumeCachedMotion(); }
    int32_t GetShipCameraZoomLevel() const override {
        const ShipCamera* camera = GetCurrentCamera();
        return camera ? camera->GetZoomLevelIndex() : -1;
    }

    // The exterior view zooming out of the interior gives for a ship state.
    static CameraMode ExteriorForShipState(CurrentShipState state);
    CurrentShipState GetShipState() const;

    engine::Handle<ShipCamera> m_interiorCameraCloseUp;
    engine::Handle<ShipCamera> m_interiorCamera;
    engine::Handle<ShipCamera> m_exteriorCameraLanded;
    std::array<engine::Handle<ShipCamera>, 4> m_exteriorCameraOrbit;
    engine::Handle<ShipCamera> m_targetingModeCamera;
    engine::Handle<ShipCamera> m_hyperJumpCamera;
    engine::Handle<ShipCamera> m_wormholeCamera;
    // The ship whose flight state picks the landed or the flying exterior.
    engine::Handle<engine::GameObject> m_playerShip;
    float m_panSpeedNormalised = 0.3f;

private:
    void WireZoomChain();

    CameraMode m_mode = CameraMode::Interior;
    CameraMode m_lastToggleMode = CameraMode::Exterior02;
    engine::Vector2 m_currentMotion;
    engine::Vector2 m_cachedMotionForTutorial;
    bool m_wired = false;
};
