// The ship's walk areas: touchables of the lowest priority, registered with the touch prioritiser
// while enabled, that take a touch no other object under the finger took.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/TouchWalkArea.h"
#include "game/interface/UISelectable.h"
#include "game/ship/NavMeshArea.h"

class WalkCollider : public UISelectable, public TouchWalkArea {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    int32_t GetTouchPriority() const override;
    void ProcessInput() override {}

    NavMeshArea* GetNavMeshArea() const { return m_navMeshArea.Get(); }

    // The walkable area this floor belongs to.
    engine::Handle<NavMeshArea> m_navMeshArea;
};
