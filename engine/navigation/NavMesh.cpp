/*
 * Wraps a single-tile Detour mesh for nearest-point, path, surface-move and box queries, and lets
 * polygons be blocked at run time. Create copies the baked bytes, so each instance changes flags
 * in its own copy. Queries turn an area mask into a filter that also excludes blocked polygons, so
 * Block and Unblock affect later queries without a rebuild. They share one dtNavMeshQuery, which
 * keeps search state between its steps, so calls on one instance must not overlap on different
 * threads.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "engine/navigation/NavMeshFlags.h"

namespace engine {

// Refs and pointers to them go to Detour without conversion, so the two types must be identical.
static_assert(std::is_same_v<dtPolyRef, NavMesh::PolygonRef>, "Detour must be built with 32-bit polygon refs");

namespace {
// Search nodes available to one query; a path search that runs out of them returns the best path
// found so far.
constexpr int kMaxNodes = 4096;
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxVisited = 16;
constexpr size_t kCornerRoom = 64;  // room for an ordinary path from the first one; a longer one grows it

// Counts up from 1, so no mesh has serial 0 and a new mesh differs from a destroyed one even at
// the same address.
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

void ToArray(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* p) { return {p[0], p[1], p[2]}; }

// Detour passes a polygon that has at least one include flag and no exclude flag, so a block
// overrides any area mask.
dtQueryFilter FilterFor(int32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(NavMeshFlags::IncludeFlags(areaMask));
    filter.setExcludeFlags(NavMeshFlags::kBlocked);
    return filter;
}

// Convex polygon against a rectangle, both in the xz plane, by separating axes.
bool OverlapsRectangle(const std::vector<std::array<float, 2>>& polygon, float hx, float hz) {
    // Projects both shapes on an axis; the rectangle is centred on the origin and reaches r either
    // way. The axis need not have unit length, as both sides scale alike. Mere contact counts as
    // apart: with hx = 2 on axis (1, 0), a polygon from x = 2 to 5 is separated.
    auto separatedOn = [&](float ax, float az) {
        float minP = INFINITY, maxP = -INFINITY;
        for (const auto& p : polygon) {
            const float d = p[0] * ax + p[1] * az;
            minP = std::min(minP, d);
            maxP = std::max(maxP, d);
        }
        const float r = hx * std::fabs(ax) + hz * std::fabs(az);
        return minP >= r || maxP <= -r;
    };
    // The rectangle's two axes come first, then the normal of each polygon edge; overlap is
    // certain only when none of them separates.
    if (separatedOn(1, 0) || separatedOn(0, 1)) return false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % polygon.size()];
        const float ex = b[0] - a[0], ez = b[1] - a[1];
        // A repeated corner would give the axis (0, 0), on which everything projects to 0 and 0 >=
        // 0 would report a separation.
        if (ex == 0 && ez == 0) continue;
        if (separatedOn(-ez, ex)) return false;
    }
    return true;
}
}  // namespace

struct NavMesh::Impl {
    std::vector<uint8_t> tile;  // Detour reads and writes (flags) in place; ours, not the cache's
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // Blocks in force per polygon, by its index in the tile; the size doubles as the polygon
    // count.
    std::vector<uint16_t> blockCounts;
    float climb = 0.0f;

    // The query goes first because it refers to the mesh. Either pointer may be null after a
    // failed Create, which Detour's free functions accept.
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);  // the tile was added without DT_TILE_FREE_DATA: `tile` frees itself
    }

    // The cast selects Detour's public const overload, as the other is private. Tile 0 is the
    // whole mesh.
    const dtMeshTile* Tile() const { return static_cast<const dtNavMesh*>(mesh)->getTile(0); }

    // Turns a ref into an index for blockCounts. The ref is checked first, because decodePolyId
    // only splits its bits and would give an index for a stale ref too.
    bool Decode(dtPolyRef ref, unsigned int& index) const {
        const dtMeshTile* t = nullptr;
        const dtPoly* p = nullptr;
        if (dtStatusFailed(mesh->getTileAndPolyByRef(ref, &t, &p))) return false;
        unsigned int salt = 0, it = 0;
        mesh->decodePolyId(ref, salt, it, index);
        return index < blockCounts.size();
    }
};

NavMesh::NavMesh() : m_impl(std::make_unique<Impl>()), m_serial(NextSerial()) {}

// Defined where Impl is complete, which destroying m_impl needs.
NavMesh::~NavMesh() = default;

// On failure `error` is set and the half-built object frees whatever it had allocated.
std::unique_ptr<NavMesh> NavMesh::Create(const std::shared_ptr<const NavMeshData>& data, std::string& error) {
    // Detour reads the header before anything else, so fewer bytes than that must not reach it.
    if (!data || data->bytes.size() < sizeof(dtMeshHeader)) {
        error = "no mesh data";
        return nullptr;
    }
    std::unique_ptr<NavMesh> nav(new NavMesh());
    Impl& impl = *nav->m_impl;
    // Detour keeps pointers into this buffer after init, so it must not be resized or replaced
    // later.
    impl.tile = data->bytes;
    impl.mesh = dtAllocNavMesh();
    impl.query = dtAllocNavMeshQuery();
    if (!impl.mesh || !impl.query) {
        error = "no memory for the mesh";
        return nullptr;
    }
    dtStatus status = impl.mesh->init(impl.tile.data(), static_cast<int>(impl.tile.size()), 0);
    if (dtStatusFailed(status)) {
        error = dtStatusDetail(status, DT_WRONG_VERSION) ? "the mesh data is of another Detour version"
                                                         : "Detour refused the mesh data";
        return nullptr;
    }
    status = impl.query->init(impl.mesh, kMaxNodes);
    if (dtStatusFailed(status)) {
        error = "Detour could not make a query for the mesh";
        return nullptr;
    }
    const dtMeshTile* tile = impl.Tile();
    if (!tile || !tile->header) {
        error = "the mesh data holds no tile";
        return nullptr;
    }
    impl.blockCounts.assign(static_cast<size_t>(tile->header->polyCount), 0);
    impl.climb = tile->header->walkableClimb;
    nav->m_agentTypeID = data->agentTypeID;
    nav->m_hash = data->hash;
    const float r = tile->header->walkableRadius;
    // Half extents of the box in which path ends are snapped to the mesh, at least 1 sideways:
    // radius 0.3 gives 1, radius 0.8 gives 1.6.
    const float horizontal = std::max(1.0f, 2.0f * r);
    nav->m_searchExtents = Vector3(horizontal, std::max(tile->header->walkableHeight, 1.0f), horizontal);
    return nav;
}

int NavMesh::GetPolygonCount() const { return static_cast<int>(m_impl->blockCounts.size()); }

Bounds NavMesh::GetBounds() const {
    const dtMeshTile* tile = m_impl->Tile();
    // Starts as a zero-size box at the tile's lower corner, so growing it to the upper one adds
    // nothing outside the tile.
    Bounds bounds(FromArray(tile->header->bmin), Vector3::Zero);
    bounds.Encapsulate(FromArray(tile->header->bmax));
    return bounds;
}

// On failure `polygon` is 0 and `nearest` keeps its old value.
bool NavMesh::FindNearest(const Vector3& point, const Vector3& halfExtents, int32_t areaMask, Vector3& nearest,
                          PolygonRef& polygon) {
    const dtQueryFilter filter = FilterFor(areaMask);
    float p[3], ext[3], out[3];
    ToArray(point, p);
    ToArray(halfExtents, ext);
    polygon = 0;
    const dtStatus status = m_impl->query->findNearestPoly(p, ext, &filter, &polygon, out);
    if (dtStatusFailed(status) || polygon == 0) {  // success with no polygon means none in the box
        polygon = 0;
        return false;
    }
    nearest = FromArray(out);
    return true;
}

NavMeshPathStatus NavMesh::CalculatePath(const Vector3& start, const Vector3& end, int32_t areaMask,
                                         NavMeshPath& path) {
    path.Clear();
    Vector3 from;
    PolygonRef startRef = 0;
    if (!FindNearest(start, m_searchExtents, areaMask, from, startRef)) return path.status;
    return CalculatePathFrom(from, startRef, end, areaMask, path);
}

// Snaps the end to the mesh, finds a corridor of polygons, then pulls it tight into corners.
// `from` must already lie on startRef. Corners are written only at the very end, so each early
// return leaves the path as Clear made it.
NavMeshPathStatus NavMesh::CalculatePathFrom(const Vector3& from, PolygonRef startRef, const Vector3& end,
                                             int32_t areaMask, NavMeshPath& path) {
    path.Clear();
    Impl& impl = *m_impl;
    Vector3 to;
    PolygonRef endRef = 0;
    if (!FindNearest(end, m_searchExtents, areaMask, to, endRef)) return path.status;

    const dtQueryFilter filter = FilterFor(areaMask);
    float s[3], e[3];
    ToArray(from, s);
    ToArray(to, e);
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int count = 0;
    dtStatus status = impl.query->findPath(startRef, endRef, s, e, &filter, polygons.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count <= 0) return path.status;
    // Unreachable ends still answer success: partial, ending at the nearest polygon reached.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != endRef;
    // The end moves to the nearest point of the last polygon reached, because the corner search
    // needs an end inside the corridor. Comparing with endRef also catches a corridor cut short by
    // the polygon buffer.
    if (partial) {
        float closest[3];
        if (dtStatusFailed(impl.query->closestPointOnPoly(polygons[count - 1], e, closest, nullptr)))
            return path.status;
        std::copy(closest, closest + 3, e);
    }
    std::array<float, NavMeshPath::kMaxCorners * 3> corners;
    int cornerCount = 0;
    status = impl.query->findStraightPath(s, e, polygons.data(), count, corners.data(), nullptr, nullptr, &cornerCount,
                                          NavMeshPath::kMaxCorners, 0);
    if (dtStatusFailed(status) || cornerCount <= 0) return path.status;
    // A path kept between queries takes room for ordinary paths at once rather than growing with
    // each one that turns a few more corners than those before.
    path.corners.reserve(std::max(static_cast<size_t>(cornerCount), kCornerRoom));
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromArray(&corners[static_cast<size_t>(i) * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return path.status;
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, int32_t areaMask, NavMeshHit& hit) {
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    // Keeps the search box finite when the caller passes infinity.
    const float reach = std::min(maxDistance, 1e6f);
    Vector3 nearest;
    PolygonRef polygon = 0;
    if (!FindNearest(point, Vector3(reach, reach, reach), areaMask, nearest, polygon)) return false;
    const float distance = Vector3::Distance(point, nearest);
    // The search box reaches further at its corners than maxDistance: with a limit of 1, a point
    // offset by 0.9 in x and z is about 1.27 away and is refused.
    if (distance > maxDistance) return false;
    hit.hit = true;
    hit.position = nearest;
    hit.distance = distance;
    hit.area = GetArea(polygon);
    return true;
}

// Returns -1 when the polygon ref is no longer valid and 0 when Detour cannot move, both without
// touching the position. Otherwise position and polygon advance together, ready for the next call.
float NavMesh::MoveAlongSurface(PolygonRef& polygon, Vector3& position, const Vector3& delta, int32_t areaMask) {
    Impl& impl = *m_impl;
    if (!IsValid(polygon)) return -1.0f;
    const dtQueryFilter filter = FilterFor(areaMask);
    float s[3], t[3], out[3];
    ToArray(position, s);
    // Only the horizontal part of the move counts; the height comes from the surface.
    ToArray(position + Vector3(delta.x, 0.0f, delta.z), t);
    std::array<dtPolyRef, kMaxVisited> visited;
    int visitedCount = 0;
    const dtStatus status =
        impl.query->moveAlongSurface(polygon, s, t, &filter, out, visited.data(), &visitedCount, kMaxVisited);
    if (dtStatusFailed(status) || visitedCount <= 0) return 0.0f;
    const dtPolyRef last = visited[static_cast<size_t>(visitedCount) - 1];
    float height = 0.0f;
    // moveAlongSurface does not put its result on the surface, so the height is looked up in the
    // polygon where the move ended. If that fails, y stays as Detour returned it.
    if (dtStatusSucceed(impl.query->getPolyHeight(last, out, &height))) out[1] = height;
    const Vector3 moved = FromArray(out);
    const float distance = Vector3::Distance(position, moved);
    position = moved;
    polygon = last;
    return distance;
}

bool NavMesh::IsValid(PolygonRef polygon) const { return polygon != 0 && m_impl->mesh->isValidPolyRef(polygon); }

int32_t NavMesh::GetArea(PolygonRef polygon) const {
    unsigned char area = 0;
    if (dtStatusFailed(m_impl->mesh->getPolyArea(polygon, &area))) return -1;
    // Detour areas are stored one above the engine's: 1 becomes 0, and 0 becomes -1, the same
    // answer as for an invalid ref.
    return static_cast<int32_t>(area) - 1;
}

std::vector<NavMesh::PolygonRef> NavMesh::PolygonsInBox(const Vector3& centre, const Vector3& halfExtents,
                                                        const Quaternion& rotation) const {
    std::vector<PolygonRef> found;
    const dtMeshTile* tile = m_impl->Tile();
    const dtPolyRef base = m_impl->mesh->getPolyRefBase(tile);
    // The box's own x and z in the floor plane; a touch along an edge does not count.
    Vector3 right = rotation * Vector3::Right, forward = rotation * Vector3::Forward;
    right.y = 0;
    forward.y = 0;
    // A box tipped until one of these axes stands upright has no direction left in the floor
    // plane, so nothing is found.
    if (right.Magnitude() < 1e-6f || forward.Magnitude() < 1e-6f) return found;
    right = right.Normalized();
    forward = forward.Normalized();
    constexpr float kTouch = 0.01f;
    // A half width of 0.5 becomes 0.49, so a polygon starting 0.495 from the centre is left out; a
    // box no wider than the margin finds nothing.
    const float hx = std::fabs(halfExtents.x) - kTouch, hz = std::fabs(halfExtents.z) - kTouch;
    // The climb height widens the vertical range: centre 1, half height 1 and climb 0.4 accept
    // polygons between -0.4 and 2.4.
    const float bottom = centre.y - std::fabs(halfExtents.y) - m_impl->climb;
    const float top = centre.y + std::fabs(halfExtents.y) + m_impl->climb;
    if (hx <= 0 || hz <= 0) return found;
    std::vector<std::array<float, 2>> local;
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        // Off-mesh connections are polygons too in Detour, but have no floor area to overlap.
        if (poly.getType() != DT_POLYTYPE_GROUND) continue;
        local.clear();
        float minY = INFINITY, maxY = -INFINITY;
        for (int j = 0; j < poly.vertCount; ++j) {
            const Vector3 v = FromArray(&tile->verts[poly.verts[j] * 3]);
            const Vector3 d = v - centre;
            // Measured from the centre along the box's own axes, which is the frame
            // OverlapsRectangle expects.
            local.push_back({Vector3::Dot(d, right), Vector3::Dot(d, forward)});
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
        if (maxY < bottom || minY > top) continue;
        // In a ref the polygon index fills the low bits, so combining it with the tile's base ref
        // gives the full ref.
        if (OverlapsRectangle(local, hx, hz)) found.push_back(base | static_cast<dtPolyRef>(i));
    }
    return found;
}

// Blocks are counted so that several holders can share a polygon: after two Block calls and one
// Unblock it is still blocked. Only the first changes the Detour flag.
void NavMesh::Block(PolygonRef polygon) {
    unsigned int index = 0;
    if (!m_impl->Decode(polygon, index)) return;
    if (m_impl->blockCounts[index] > 0) {
        ++m_impl->blockCounts[index];
        return;
    }
    unsigned short flags = 0;
    if (dtStatusSucceed(m_impl->mesh->getPolyFlags(polygon, &flags)) &&
        dtStatusSucceed(m_impl->mesh->setPolyFlags(polygon, flags | NavMeshFlags::kBlocked))) {
        // Counted only once the flag is written, so count and flag agree; m_changeCount follows
        // changes of the flag, not calls.
        m_impl->blockCounts[index] = 1;
        ++m_changeCount;
    }
}

void NavMesh::Unblock(PolygonRef polygon) {
    unsigned int index = 0;
    // An Unblock with no matching Block is ignored, so the count cannot wrap below zero.
    if (!m_impl->Decode(polygon, index) || m_impl->blockCounts[index] == 0) return;
    if (m_impl->blockCounts[index] > 1) {
        --m_impl->blockCounts[index];
        return;
    }
    // The last holder clears only the blocked bit; the flags that area masks select by stay as
    // they were.
    unsigned short flags = 0;
    if (dtStatusSucceed(m_impl->mesh->getPolyFlags(polygon, &flags)) &&
        dtStatusSucceed(
            m_impl->mesh->setPolyFlags(polygon, flags & static_cast<unsigned short>(~NavMeshFlags::kBlocked)))) {
        m_impl->blockCounts[index] = 0;
        ++m_changeCount;
    }
}

// Answers from the count, and is false for an invalid ref.
bool NavMesh::IsBlocked(PolygonRef polygon) const {
    unsigned int index = 0;
    return m_impl->Decode(polygon, index) && m_impl->blockCounts[index] > 0;
}

}  // namespace engine
