// The small-interface display option on the interface camera: above 720 pixels of screen height
// the option zooms the camera out to 0.75, so the whole interface draws smaller. The zoom is set
// only when it changes.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/sprites/SpriteCamera.h"

class UIViewSizeScaler : public engine::Component {
public:
    static constexpr float c_smallZoom = 0.75f;
    static constexpr int c_largestUnscaledScreenHeight = 720;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

    // 1, or smallScale when the system data's small-interface option is on and the screen is
    // taller than 720 pixels. Without system data the option is off.
    static float ChosenScale(float smallScale);

    void SetCamera(engine::SpriteCamera* camera) { m_uiCamera = camera; }

private:
    void Apply();

    engine::Handle<engine::SpriteCamera> m_uiCamera;
    float m_lastScaleSet = std::numeric_limits<float>::max();
};
