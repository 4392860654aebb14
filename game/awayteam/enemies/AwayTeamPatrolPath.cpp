/*
 * Turns the children of its object into an ordered route and lends offsets to the walkers on it.
 * Node queries read the children on each call, while free offsets wait in m_patrollerIndex, a
 * queue taken from the front and refilled at the back. Prepare has to fill that queue before the
 * first offset is lent, so both Awake and RegisterPatrolIndex call it.
 */
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(AwayTeamPatrolPath);

using engine::Vector3;

// The last four entries repeat the four straight neighbours, so 13 indices cover 9 distinct
// places; indices 1 and 9, for example, share a spot.
const std::vector<Vector3>& AwayTeamPatrolPath::DefaultOffsets() {
    static const std::vector<Vector3> offsets{{0, 0, 0},  {-1, 0, 0},  {1, 0, 0}, {0, 0, -1}, {0, 0, 1},
                                              {-1, 0, 1}, {-1, 0, -1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, 0},
                                              {1, 0, 0},  {0, 0, -1},  {0, 0, 1}};
    return offsets;
}

void AwayTeamPatrolPath::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pathOffsetByIndex", m_pathOffsetByIndex);
    engine::Field(v, "m_waitTime", m_waitTime);
}

void AwayTeamPatrolPath::Awake() { Prepare(); }

void AwayTeamPatrolPath::Prepare() {
    // Runs once only: a second pass would refill the queue with indices that walkers still hold.
    if (m_prepared) return;
    m_prepared = true;
    for (float& w : m_waitTime) w = std::max(w, 0.0f);
    m_patrollerIndex.clear();
    for (int i = 0; i < static_cast<int>(m_pathOffsetByIndex.size()); ++i) m_patrollerIndex.push_back(i);
}

int AwayTeamPatrolPath::GetNumNodes() const { return static_cast<int>(GetTransform().GetChildCount()); }

engine::Transform* AwayTeamPatrolPath::GetNode(int index) const {
    if (index < 0 || index >= GetNumNodes()) return nullptr;
    return GetTransform().GetChild(static_cast<size_t>(index));
}

Vector3 AwayTeamPatrolPath::GetNodePosition(int index) const {
    const engine::Transform* node = GetNode(index);
    return node ? PositionConverter::WorldToNavMeshPoint(node->GetPosition()) : Vector3{};
}

float AwayTeamPatrolPath::GetWaitTimeForIndex(int index) const {
    if (m_waitTime.empty()) return 0.0f;
    const int n = static_cast<int>(m_waitTime.size());
    // The double modulo keeps negative indices in range, since % keeps the sign in C++: with 3
    // times, index -1 reads entry 2 and index 4 reads entry 1.
    return std::max(m_waitTime[((index % n) + n) % n], 0.0f);
}

int AwayTeamPatrolPath::RegisterPatrolIndex() {
    const_cast<AwayTeamPatrolPath*>(this)->Prepare();
    // More walkers than offsets: the late ones walk the bare nodes.
    if (m_patrollerIndex.empty()) return -1;
    const int index = m_patrollerIndex.front();
    m_patrollerIndex.erase(m_patrollerIndex.begin());
    return index;
}

void AwayTeamPatrolPath::ReturnPatrolIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_pathOffsetByIndex.size())) return;
    // An index queued twice would later be lent to two walkers at once.
    if (std::find(m_patrollerIndex.begin(), m_patrollerIndex.end(), index) != m_patrollerIndex.end()) return;
    m_patrollerIndex.push_back(index);
}

Vector3 AwayTeamPatrolPath::GetOffset(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pathOffsetByIndex.size())) return {};
    return m_pathOffsetByIndex[static_cast<size_t>(index)];
}

int AwayTeamPatrolPath::GetNearestIndex(const Vector3& position) const {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < GetNumNodes(); ++i) {
        const float d = (GetNodePosition(i) - position).SqrMagnitude();
        // The first node is taken unconditionally; after that only a strictly shorter distance
        // wins, so a tie keeps the lower index.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int AwayTeamPatrolPath::GetNearestIndexDirectionalBias(const Vector3& position) const {
    const int n = GetNearestIndex(position);
    if (n < 0) return n;
    // A nearest node exists here, so the node count is not zero. On a path of one node m equals n.
    const int m = (n + 1) % GetNumNodes();
    const Vector3 toNearest = GetNodePosition(n) - position;
    const Vector3 toNext = GetNodePosition(m) - position;
    // Between the two: going on to the next node beats turning back to the nearest.
    if (Vector3::Dot(toNext, toNearest) < 0.0f && toNext.Magnitude() < toNearest.Magnitude() + c_directionalBiasSlack)
        return m;
    return n;
}
