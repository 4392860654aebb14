/*
 * Finds the free boarding point nearest to a position, measuring to each point's offset in world
 * space. The search only reads the reservation flags; the caller reserves the point it gets, and
 * until then another search can answer the same one.
 */
#include "game/ship/doors/EngineBoardingConfig.h"

#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/navigation/NavMeshArea.h"

VX_REGISTER_COMPONENT(EngineBoardingConfig);

// The reservation flag is not visited: it is runtime state and starts false.
void EngineBoardingConfig::EngineConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_offset", m_offset);
    engine::Field(v, "m_closeToOffset", m_closeToOffset);
    engine::Field(v, "m_boardingPosition", m_boardingPosition);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
}

engine::Vector3 EngineBoardingConfig::EngineConfig::GetOffsetWorldPosition() const {
    const engine::Transform* t = m_boardingPosition.Get();
    return t ? t->TransformPoint(m_offset) : m_offset;
}

engine::Transform* EngineBoardingConfig::EngineConfig::GetBoardingTransform() const { return m_boardingPosition.Get(); }
NavMeshArea* EngineBoardingConfig::EngineConfig::GetNavMeshArea() const { return m_navMeshArea.Get(); }

void EngineBoardingConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_closeToShipDistance", m_closeToShipDistance);
    engine::Field(v, "m_engineConfigs", m_engineConfigs);
}

// The answer points into m_engineConfigs, so it is good only until that vector grows or shrinks.
EngineBoardingConfig::EngineConfig* EngineBoardingConfig::GetClosestTarget(const engine::Vector3& fromWorldPosition) {
    EngineConfig* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EngineConfig& config : m_engineConfigs) {
        if (config.IsReserved()) continue;
        const float d = (config.GetOffsetWorldPosition() - fromWorldPosition).Magnitude();
        // The first free point is taken whatever its distance. After that only a strictly smaller
        // distance wins, so of two points 4 away the earlier stays.
        if (!best || d < bestDistance) {
            best = &config;
            bestDistance = d;
        }
    }
    return best;
}
