// The mission's switch between the view inside the ship and the view of it in space, until the
// ship's own camera modes take it over: the Z key toggles. Both views use the one main camera.
// Inside, the camera keeps the pose and lens the scene gave it and draws the interior's layers
// (not the hull, which would hide the crew, nor the sky); outside, the follow camera places it,
// in perspective, and it draws the hull and the sky (the decks stay hidden inside the hull).
// The mission starts inside.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

class ShipFollowCamera;

class ShipViewSwitch : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    bool IsExterior() const { return m_exterior; }
    void SetExterior(bool exterior);
    void Toggle() { SetExterior(!m_exterior); }

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<ShipFollowCamera> m_follow;
    int32_t m_interiorCullingMask = -1;
    int32_t m_exteriorCullingMask = -1;
    float m_exteriorNearClipPlane = 0.5f;
    float m_exteriorFarClipPlane = 4000.0f;

private:
    // The camera as the scene set it up: the interior view.
    struct Lens {
        engine::Vector3 position;
        engine::Quaternion rotation;
        bool orthographic = true;
        float orthographicSize = 5.0f;
        float fieldOfView = 60.0f;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000.0f;
    };
    void Apply();

    Lens m_interior;
    bool m_started = false;
    bool m_exterior = false;
};
