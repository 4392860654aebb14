// A camera rig target group that frames its nodes: every frame its object moves to the weighted
// centre of the nodes (a camera looking at it aims there), and the framing camera, when set, backs
// off along its own view direction until the sphere round every node and its radius fits its field
// of view. An empty group leaves object and camera where they are.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/rendering/CameraTargetGroupBase.h"

namespace engine {
class VirtualCamera;
}

class CameraTargetGroup : public CameraTargetGroupBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    // False for a group with no node of positive weight.
    bool GetFraming(engine::Vector3& centre, float& radius) const;
    void Frame();

    engine::Handle<engine::VirtualCamera> m_framingCamera;
    // Never closer than this to the centre.
    float m_minimumDistance = 1.0f;
};
