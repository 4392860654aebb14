// Turns an animated scale into the object's local scale, relative to the scale it was made with.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"

class AnimateScaleRelative : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    engine::Vector3 m_animatedScale{1, 1, 1};  // animated

private:
    void Apply();

    engine::Vector3 m_initialScale{1, 1, 1};
    engine::Vector3 m_lastScale{1, 1, 1};
};
