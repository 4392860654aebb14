// One view of the player ship: a virtual camera's object with this on it, made live by the ship
// camera controller. Zoom input past the camera's own range asks to move on to the next camera
// in (or out); pan and tilt are for the cameras that move.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/frontend/camera/CameraLayerSettingsHolder.h"

class ShipCamera : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Takes over the view the player had, where the camera can.
    virtual void InheritPosition() {}
    virtual void OnAccelerometerInput(engine::Vector2 tilt) {}
    virtual void OnPanInput(engine::Vector2 motion) {}
    virtual void OnZoomInput(float delta);

    void SetCameraActive(bool active, bool inheritPosition);
    int32_t GetZoomLevelIndex() const { return m_zoomLevelValue; }
    bool GetReturnToEnabled() const { return m_returnToEnabled; }
    void SetReturnToEnabled(bool enabled) { m_returnToEnabled = enabled; }
    CameraLayerSettingsHolder* GetLayerSettings() const { return m_cameraLayerSettings.Get(); }

    engine::Handle<CameraLayerSettingsHolder> m_cameraLayerSettings;
    int32_t m_zoomLevelValue = -1;
    engine::Event<> OnShiftCameraLevelIn;
    engine::Event<> OnShiftCameraLevelOut;
    bool m_returnToEnabled = true;
};

// The landed and interior-overview views: fixed cameras, kept as their own kinds for the scene.
class ShipCameraExteriorLanded : public ShipCamera {};
class ShipCameraInteriorOverview : public ShipCamera {};
