// An interface marker that follows a point lifted above a world object (along another transform's
// up direction, e.g. above a character's head), moved in the late-late tick set. Its transforms
// must exist while it is set up; a tick without them does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/tracking/WorldPointProjector.h"

class TrackUIElementToWorldObjectComplex : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    void SetUp(engine::Transform* worldTransform, engine::Transform* upTransform, float upAmount);
    bool IsSetUp() const { return m_isSetUp; }

protected:
    // Moves the marker over the lifted point; false when there is nothing to follow or no cameras.
    bool MoveToLiftedPoint(WorldPointProjector::Projection& projection);

private:
    engine::Handle<engine::Transform> m_toFollow;
    engine::Handle<engine::Transform> m_upTransform;
    float m_upAmount = 0.0f;  // world units
    bool m_isSetUp = false;
    WorldPointProjector::Memo m_projectionMemo;
};
