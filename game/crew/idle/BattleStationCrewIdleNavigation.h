// The home base's idle navigation: a pool of walk nodes handed out to one idle character at a
// time, and the gathering spots idle characters may be drawn into.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class BattleStationCongregationArea;

class BattleStationCrewIdleNavigation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { m_availableWalkNodes = m_walkNodes; }

    // A random free node, out of the pool until given back; none when all are held.
    std::optional<engine::Vector3> GetAvailableWalkNode();
    void ReturnWalkNode(const engine::Vector3& node) { m_availableWalkNodes.push_back(node); }
    // A random spot with a free slot, under 20 s of gathering and the position strictly within its
    // attract radius.
    BattleStationCongregationArea* GetValidCongregationArea(const engine::Vector3& worldPosition) const;
    // A random seated spot with a free slot and under 20 s of gathering. Its one caller, the sit-only
    // idle, wants seats, so only seated spots qualify whatever the flag says.
    BattleStationCongregationArea* GetAnyFreeConcgregationArea(bool sittingOnly) const;
    const std::vector<engine::Vector3>& GetAllWalkNodes() const { return m_walkNodes; }
    const std::vector<engine::Handle<BattleStationCongregationArea>>& GetAllCongregationSpots() const {
        return m_congregationAreas;
    }
    // Any node, held or not (the pool is left alone); none without nodes.
    std::optional<engine::Vector3> GetRandomWalkTarget() const;

    std::vector<engine::Vector3> m_walkNodes;
    std::vector<engine::Handle<BattleStationCongregationArea>> m_congregationAreas;
    std::vector<engine::Vector3> m_availableWalkNodes;
};
