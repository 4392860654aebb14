#include "engine/navigation/NavMeshTileCheck.h"

#include <DetourNavMesh.h>

#include <array>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr uint64_t Align4(uint64_t n) { return (n + 3) & ~uint64_t{3}; }

// The bytes may sit anywhere (a fuzzer's buffer, a file read into a vector): copy, never cast.
template <typename T>
T Read(const uint8_t* data, uint64_t offset, uint64_t index) {
    T value;
    std::memcpy(&value, data + offset + index * sizeof(T), sizeof(T));
    return value;
}

// Far beyond any ship or level, and small enough that Detour's squared distances stay finite: an
// infinite one leaves its nearest-edge search with no edge, which it then reads through null.
constexpr float kMaxCoordinate = 1e5f;

bool Finite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]) || std::fabs(values[i]) > kMaxCoordinate) return false;
    return true;
}

std::string Numbered(const char* what, uint64_t index) { return std::string(what) + " " + std::to_string(index); }

}  // namespace

std::string NavMeshTileCheck::Check(const uint8_t* data, size_t size) {
    if (!data || size < sizeof(dtMeshHeader)) return "shorter than a tile header";
    const dtMeshHeader h = Read<dtMeshHeader>(data, 0, 0);
    if (h.magic != DT_NAVMESH_MAGIC) return "not Detour tile data";
    if (h.version != DT_NAVMESH_VERSION) return "tile data of another Detour version";
    if (h.x != 0 || h.y != 0 || h.layer != 0) return "not the first tile of a mesh";

    const struct {
        const char* name;
        int value;
    } counts[] = {{"polygon count", h.polyCount},
                  {"vertex count", h.vertCount},
                  {"link count", h.maxLinkCount},
                  {"detail mesh count", h.detailMeshCount},
                  {"detail vertex count", h.detailVertCount},
                  {"detail triangle count", h.detailTriCount},
                  {"tree node count", h.bvNodeCount},
                  {"off-mesh link count", h.offMeshConCount},
                  {"first off-mesh polygon", h.offMeshBase}};
    for (const auto& c : counts)
        if (c.value < 0) return std::string("a negative ") + c.name;
    if (h.polyCount == 0) return "no polygons";
    // Detour threads its free list through the last link before it links anything.
    if (h.maxLinkCount == 0) return "no room for links";

    // Detour's own layout: each part starts on four bytes. Counts are below 2^31 and elements
    // below 64 bytes, so 64-bit sums cannot wrap.
    const uint64_t vertsAt = Align4(sizeof(dtMeshHeader));
    const uint64_t polysAt = vertsAt + Align4(sizeof(float) * 3 * uint64_t(h.vertCount));
    const uint64_t linksAt = polysAt + Align4(sizeof(dtPoly) * uint64_t(h.polyCount));
    const uint64_t detailMeshesAt = linksAt + Align4(sizeof(dtLink) * uint64_t(h.maxLinkCount));
    const uint64_t detailVertsAt = detailMeshesAt + Align4(sizeof(dtPolyDetail) * uint64_t(h.detailMeshCount));
    const uint64_t detailTrisAt = detailVertsAt + Align4(sizeof(float) * 3 * uint64_t(h.detailVertCount));
    const uint64_t nodesAt = detailTrisAt + Align4(4 * uint64_t(h.detailTriCount));
    const uint64_t offMeshAt = nodesAt + Align4(sizeof(dtBVNode) * uint64_t(h.bvNodeCount));
    const uint64_t end = offMeshAt + Align4(sizeof(dtOffMeshConnection) * uint64_t(h.offMeshConCount));
    if (end != size) return "its counts need " + std::to_string(end) + " bytes but it holds " + std::to_string(size);

    if (!Finite(&h.walkableHeight, 1) || !Finite(&h.walkableRadius, 1) || !Finite(&h.walkableClimb, 1) ||
        h.walkableHeight < 0.0f || h.walkableRadius < 0.0f || h.walkableClimb < 0.0f)
        return "an agent size that is not a finite size";
    if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3) || h.bmin[0] > h.bmax[0] || h.bmin[1] > h.bmax[1] ||
        h.bmin[2] > h.bmax[2])
        return "bounds that are not a box";
    if (h.bvNodeCount > 0 && (!Finite(&h.bvQuantFactor, 1) || h.bvQuantFactor <= 0.0f))
        return "a tree scale that is not a positive number";
    // Ground polygons first, then one polygon per off-mesh link.
    if (int64_t(h.offMeshBase) + h.offMeshConCount != h.polyCount)
        return "off-mesh links that are not the last polygons";
    if (h.detailMeshCount < h.offMeshBase) return "fewer detail meshes than ground polygons";

    for (int i = 0; i < h.vertCount; ++i) {
        const auto v = Read<std::array<float, 3>>(data, vertsAt, uint64_t(i));
        if (!Finite(v.data(), 3)) return Numbered("a vertex that is not finite or too far out:", uint64_t(i));
    }
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly p = Read<dtPoly>(data, polysAt, uint64_t(i));
        const bool offMesh = i >= h.offMeshBase;
        if (p.getType() != (offMesh ? DT_POLYTYPE_OFFMESH_CONNECTION : DT_POLYTYPE_GROUND))
            return Numbered("the wrong kind of polygon:", uint64_t(i));
        if (offMesh ? p.vertCount != 2 : (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON))
            return Numbered("a wrong corner count in polygon", uint64_t(i));
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return Numbered("a corner beyond the vertices in polygon", uint64_t(i));
            // Outward edges (the high bit) join other tiles only; a mesh of one tile has none to join.
            if ((p.neis[j] & DT_EXT_LINK) == 0 && p.neis[j] > h.polyCount)
                return Numbered("a neighbour beyond the polygons in polygon", uint64_t(i));
        }
    }
    for (int i = 0; i < h.offMeshBase; ++i) {
        const dtPolyDetail d = Read<dtPolyDetail>(data, detailMeshesAt, uint64_t(i));
        if (uint64_t(d.vertBase) + d.vertCount > uint64_t(h.detailVertCount) ||
            uint64_t(d.triBase) + d.triCount > uint64_t(h.detailTriCount))
            return Numbered("a detail mesh beyond the detail data:", uint64_t(i));
        const unsigned corners = Read<dtPoly>(data, polysAt, uint64_t(i)).vertCount + unsigned(d.vertCount);
        // Detour clamps a point to the polygon through the outline edges of these triangles.
        bool outlined = false;
        for (unsigned t = 0; t < d.triCount; ++t) {
            const uint8_t* tri = data + detailTrisAt + (uint64_t(d.triBase) + t) * 4;
            for (unsigned c = 0; c < 3; ++c) {
                if (tri[c] >= corners) return Numbered("a detail triangle beyond its corners in polygon", uint64_t(i));
                outlined |= (dtGetDetailTriEdgeFlags(tri[3], int(c)) & DT_DETAIL_EDGE_BOUNDARY) != 0;
            }
        }
        if (!outlined) return Numbered("no outline in the detail mesh of polygon", uint64_t(i));
    }
    for (int i = 0; i < h.detailVertCount; ++i) {
        const auto v = Read<std::array<float, 3>>(data, detailVertsAt, uint64_t(i));
        if (!Finite(v.data(), 3)) return Numbered("a detail vertex that is not finite or too far out:", uint64_t(i));
    }
    for (int i = 0; i < h.bvNodeCount; ++i) {
        const dtBVNode n = Read<dtBVNode>(data, nodesAt, uint64_t(i));
        // A leaf names a polygon; an inner node skips its subtree, which must end inside the tree.
        if (n.i >= 0 ? n.i >= h.polyCount : -int64_t(n.i) > int64_t(h.bvNodeCount) - i)
            return Numbered("a tree node beyond the tree or the polygons:", uint64_t(i));
    }
    for (int i = 0; i < h.offMeshConCount; ++i) {
        const dtOffMeshConnection c = Read<dtOffMeshConnection>(data, offMeshAt, uint64_t(i));
        if (c.poly != h.offMeshBase + i) return Numbered("an off-mesh link on the wrong polygon:", uint64_t(i));
        if (!Finite(c.pos, 6) || !Finite(&c.rad, 1) || c.rad < 0.0f)
            return Numbered("an off-mesh link that is not finite or too far out:", uint64_t(i));
    }
    return {};
}

}  // namespace engine
