// One navigation mesh loaded into Detour, with its own query: paths, nearest points, moves along
// the surface and polygons closed by obstacles. Every Detour answer is checked: "nothing found"
// (success with no polygon) and "unreachable" (success with a partial result) are never reported
// as a found point or a complete path.
//
// Path ends are snapped to the mesh within GetSearchExtents() (half sizes) of the asked points.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    using PolygonRef = uint32_t;  // Detour's polygon reference; 0 is none

    // Null with `error` set when Detour refuses the data.
    static std::unique_ptr<NavMesh> Create(const std::shared_ptr<const NavMeshData>& data, std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int32_t GetAgentTypeID() const { return m_agentTypeID; }
    uint64_t GetSourceHash() const { return m_hash; }
    // Unique per loaded mesh in this process (a rebuilt mesh gets a new one).
    uint64_t GetSerial() const { return m_serial; }
    int GetPolygonCount() const;
    Bounds GetBounds() const;
    Vector3 GetSearchExtents() const { return m_searchExtents; }

    // The nearest point on an open polygon of the masked areas within the box; false when none.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, int32_t areaMask, Vector3& nearest,
                     PolygonRef& polygon);
    NavMeshPathStatus CalculatePath(const Vector3& start, const Vector3& end, int32_t areaMask, NavMeshPath& path);
    // The same, for a start already snapped by FindNearest within the search extents: `from` on
    // `startRef`. Saves the second snap for a caller that had to find the mesh first.
    NavMeshPathStatus CalculatePathFrom(const Vector3& from, PolygonRef startRef, const Vector3& end, int32_t areaMask,
                                        NavMeshPath& path);
    // The nearest point within maxDistance (straight-line distance); false when none.
    bool SamplePosition(const Vector3& point, float maxDistance, int32_t areaMask, NavMeshHit& hit);
    // Slides from `position` on `polygon` by `delta` (its horizontal part; the height follows the
    // floor), stopping at walls and closed polygons. Updates both and answers the distance
    // actually moved; -1 when `polygon` is no longer valid (nothing changes then).
    float MoveAlongSurface(PolygonRef& polygon, Vector3& position, const Vector3& delta, int32_t areaMask);
    bool IsValid(PolygonRef polygon) const;
    int32_t GetArea(PolygonRef polygon) const;

    // The polygons whose floor overlaps an upright box (turned about y) by more than a touch.
    std::vector<PolygonRef> PolygonsInBox(const Vector3& centre, const Vector3& halfExtents,
                                          const Quaternion& rotation) const;
    // Counted: a polygon under two obstacles opens when both have lifted.
    void Block(PolygonRef polygon);
    void Unblock(PolygonRef polygon);
    bool IsBlocked(PolygonRef polygon) const;
    // Rises each time a polygon opens or closes: an answer kept by a caller holds while this and
    // GetSerial() stay the same.
    uint64_t GetChangeCount() const { return m_changeCount; }

private:
    NavMesh();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int32_t m_agentTypeID = 0;
    uint64_t m_hash = 0;
    uint64_t m_serial = 0;
    uint64_t m_changeCount = 0;
    Vector3 m_searchExtents;
};

}  // namespace engine
