// An interface marker that follows a world object across the screen, moved late in each frame
// (late-late tick set) after the cameras have moved; optionally hidden while the object is
// behind the main camera. A followed object that is destroyed ends the following.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/tracking/WorldPointProjector.h"

class TrackUIElementToWorldObject : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    void SetUp(engine::Transform* worldTransform);
    void Reset() { m_isSetUp = false; }

    bool IsSetUp() const { return m_isSetUp; }
    bool IsHidden() const { return m_isHidden; }
    void SetHideIfBehind(bool hide, engine::GameObject* hideNode) {
        m_hideIfBehind = hide;
        m_hideNode = hideNode;
    }

private:
    // Shown only while the target is in front of the camera.
    engine::Handle<engine::GameObject> m_hideNode;
    bool m_hideIfBehind = false;
    bool m_isHidden = false;
    engine::Handle<engine::Transform> m_toFollow;
    bool m_isSetUp = false;
    WorldPointProjector::Memo m_projectionMemo;
};
