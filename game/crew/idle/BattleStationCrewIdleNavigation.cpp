/*
 * Picks walk nodes and gathering spots for idle characters, drawing from the shared random
 * generator. Walk nodes exist in two lists: the full set and a pool of free ones that Start copies
 * from it, which shrinks as nodes are taken and grows as they are returned. Gathering spots are
 * only suggested here: nothing is booked, so the caller must still book a slot on the spot it
 * gets.
 */
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/idle/BattleStationCongregationArea.h"

VX_REGISTER_COMPONENT(BattleStationCrewIdleNavigation);

// The pool is not visited, as it is rebuilt from m_walkNodes on Start.
void BattleStationCrewIdleNavigation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_walkNodes", m_walkNodes);
    engine::Field(v, "m_congregationAreas", m_congregationAreas);
}

std::optional<engine::Vector3> BattleStationCrewIdleNavigation::GetAvailableWalkNode() {
    if (m_availableWalkNodes.empty()) return std::nullopt;
    const auto index =
        static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(m_availableWalkNodes.size())));
    // Copied before the erase, which shifts later nodes down into this place.
    const engine::Vector3 node = m_availableWalkNodes[index];
    m_availableWalkNodes.erase(m_availableWalkNodes.begin() + static_cast<std::ptrdiff_t>(index));
    return node;
}

BattleStationCongregationArea* BattleStationCrewIdleNavigation::GetValidCongregationArea(
    const engine::Vector3& worldPosition) const {
    std::vector<BattleStationCongregationArea*> valid;
    for (const auto& handle : m_congregationAreas) {
        BattleStationCongregationArea* area = handle.Get();
        if (!area || !area->HasSlotAvailable() || !area->CanJoinCongregate()) continue;
        // The distance must be strictly smaller: with a radius of 5, a character at 4.9 is drawn
        // in and one at exactly 5 is not.
        if (!(area->GetAttractRadius() > engine::Vector3::Distance(area->GetTransform().GetPosition(), worldPosition)))
            continue;
        valid.push_back(area);
    }
    if (valid.empty()) return nullptr;
    // Every spot in reach is equally likely; the nearest has no advantage. The check above ensures
    // the range isn't empty.
    return valid[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(valid.size())))];
}

// Takes no position, so a spot at any distance can be chosen.
BattleStationCongregationArea* BattleStationCrewIdleNavigation::GetAnyFreeConcgregationArea(bool) const {
    std::vector<BattleStationCongregationArea*> valid;
    for (const auto& handle : m_congregationAreas) {
        BattleStationCongregationArea* area = handle.Get();
        if (!area || !area->HasSlotAvailable() || !area->CanJoinCongregate()) continue;
        if (area->GetAnimationStyle() != BattleStationCongregationArea::SlotPositionAnimationStyle::Seated) continue;
        valid.push_back(area);
    }
    if (valid.empty()) return nullptr;
    return valid[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(valid.size())))];
}

// The node is not reserved, so two characters may be given the same one, and it must not be passed
// to ReturnWalkNode: that would add a second copy to the pool.
std::optional<engine::Vector3> BattleStationCrewIdleNavigation::GetRandomWalkTarget() const {
    if (m_walkNodes.empty()) return std::nullopt;
    return m_walkNodes[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(m_walkNodes.size())))];
}
