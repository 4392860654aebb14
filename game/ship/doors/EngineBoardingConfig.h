// The points on the outside of the engines where boarders arriving by jetpack land. A boarder
// reserves the point it heads for, so two never board through one point at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class NavMeshArea;

class EngineBoardingConfig : public engine::Component {
public:
    class EngineConfig {
    public:
        void VisitFields(engine::FieldVisitor& v);

        // The boarding transform's point at the offset (the offset itself without a transform).
        engine::Vector3 GetOffsetWorldPosition() const;
        bool IsReserved() const { return m_isReserved; }
        void SetReserved(bool reserved) { m_isReserved = reserved; }
        float GetCloseToOffsetDistance() const { return m_closeToOffset; }
        engine::Transform* GetBoardingTransform() const;
        NavMeshArea* GetNavMeshArea() const;

        engine::Vector3 m_offset;
        float m_closeToOffset = 1.0f;
        engine::Handle<engine::Transform> m_boardingPosition;
        engine::Handle<NavMeshArea> m_navMeshArea;
        bool m_isReserved = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    float GetCloseToShipDistance() const { return m_closeToShipDistance; }
    // The free point whose offset is nearest; the earliest wins a tie; none when all are reserved.
    EngineConfig* GetClosestTarget(const engine::Vector3& fromWorldPosition);

    float m_closeToShipDistance = 30.0f;
    std::vector<EngineConfig> m_engineConfigs;
};
