// An interface marker over a fixed world position, or a position local to a parent transform
// re-evaluated every frame; moved in the engine's late update, optionally hidden while the point
// is behind the main camera (it still moves while hidden). A base that is gone stops the moving.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/interface/tracking/WorldPointProjector.h"

class TrackUIElementToWorldPosition : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    void SetUp(const engine::Vector3& position);
    void SetUp(engine::Transform* parent, const engine::Vector3& localPosition);
    void Reset() { m_isSetUp = false; }

    bool IsSetUp() const { return m_isSetUp; }
    bool IsHidden() const { return m_isHidden; }
    void SetHideIfBehind(bool hide, engine::GameObject* hideNode) {
        m_hideIfBehind = hide;
        m_hideNode = hideNode;
    }

private:
    engine::Handle<engine::GameObject> m_hideNode;
    bool m_hideIfBehind = false;
    bool m_isHidden = false;
    engine::Vector3 m_position;
    engine::Handle<engine::Transform> m_base;
    bool m_isSetUp = false;
    // m_position is local to m_base.
    bool m_useLocalPos = false;
    WorldPointProjector::Memo m_projectionMemo;
};
