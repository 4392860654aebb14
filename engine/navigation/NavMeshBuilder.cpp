/*
 * Turns a source's triangles into one Detour tile in stages, each fed by the ones before: a height
 * field of cells, the walkable floor shrunk for the agent, regions, outlines, polygons and a
 * detail mesh. Recast measures much of this in whole cells, while the settings and the final
 * Detour parameters are in world units. A stage that fails ends the build with null and a message,
 * and the Recast structures made so far are freed on the way out.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshFlags.h"

namespace engine {

namespace {

// Recast's own messages, kept for the error we report.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) {}
    std::string lastError;

protected:
    // Recast passes the formatted text with its length. A later error replaces an earlier one.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) lastError.assign(msg, static_cast<size_t>(len));
    }
};

// Frees a Recast object on every return path; a null from a failed allocation is skipped. Copying
// one would free the object twice.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p = nullptr;
    ~Owned() {
        if (p) Free(p);
    }
};

}  // namespace

std::shared_ptr<const NavMeshData> NavMeshBuilder::Build(const NavMeshSource& source, std::string& error) {
    error = source.Validate();
    if (!error.empty()) return nullptr;
    const NavMeshBuildSettings& s = source.settings;
    BuildContext ctx;

    const int nverts = static_cast<int>(source.vertices.size());
    const int ntris = static_cast<int>(source.triangles.size() / 3);
    std::vector<float> verts;
    verts.reserve(source.vertices.size() * 3);
    for (const Vector3& v : source.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});

    rcConfig cfg{};
    cfg.cs = s.m_cellSize;
    cfg.ch = s.m_cellHeight;
    cfg.walkableSlopeAngle = s.m_maxSlope;
    // In whole cells; the slack keeps 0.3 / 0.1 from counting as four cells.
    constexpr float kSlack = 1e-4f;
    // Height and radius round up and climb rounds down, so the rounding errs against the agent.
    // With cells 0.25 wide and 0.1 high, a height of 1.75 gives 18, a climb of 0.45 gives 4 and a
    // radius of 0.6 gives 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.m_agentHeight / cfg.ch - kSlack));
    cfg.walkableClimb = static_cast<int>(std::floor(s.m_agentClimb / cfg.ch + kSlack));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.m_agentRadius / cfg.cs - kSlack));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells, so the ground they cover follows the cell size: at 0.25, 64
    // cells are 4 square units and 400 are 25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch * 1.0f;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // Room above the floor for the agent. Below, a hair less than one cell: Recast rounds a
    // floor's top up to a whole cell, and the mesh would float up to a cell above the floor;
    // this way the lowest floor (the deck most meshes are) lands on its own height.
    cfg.bmax[1] += s.m_agentHeight;
    // With cells 0.1 high and a floor at 0, the grid starts at -0.099; the floor rounds up to one
    // cell and lands at 0.001.
    cfg.bmin[1] -= cfg.ch * 0.99f;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width <= 0 || cfg.height <= 0) {
        error = "nothing is walkable: the triangles have no extent across the floor";
        return nullptr;
    }
    // The product is taken in 64 bits because two large int sides could overflow. 8192 by 8192
    // cells is the largest square let through.
    if (static_cast<int64_t>(cfg.width) * cfg.height > 64ll * 1024 * 1024) {
        error = "the floor is too large for one mesh at this cell size";
        return nullptr;
    }

    Owned<rcHeightfield, rcFreeHeightField> hf{rcAllocHeightfield()};
    if (!hf.p || !rcCreateHeightfield(&ctx, *hf.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "no memory for the height field";
        return nullptr;
    }
    std::vector<unsigned char> triAreas(static_cast<size_t>(ntris), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, source.triangles.data(), ntris,
                            triAreas.data());
    // Triangles too steep to walk keep the null area but are still rasterised, so they stand as
    // obstacles. With no areas given, the rest take area 0.
    for (int i = 0; i < ntris; ++i)
        if (triAreas[i] != RC_NULL_AREA)
            triAreas[i] = NavMeshFlags::RecastArea(source.areas.empty() ? 0 : source.areas[i], false);
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, source.triangles.data(), triAreas.data(), ntris, *hf.p,
                              cfg.walkableClimb)) {
        error = "the floor could not be rasterised: " + ctx.lastError;
        return nullptr;
    }
    // This filter makes some blocked spans walkable again, so it has to run before the ledge
    // filter, whose work it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf.p);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.p);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf.p);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.p, *chf.p) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p)) {
        error = "the walkable floor could not be built: " + ctx.lastError;
        return nullptr;
    }
    // Marked after the erosion, so a cut keeps its own size and is not widened by the agent's
    // radius. Its separate Recast area makes region building split the floor along its edges.
    // Where volumes overlap, the later one wins; floor that is not walkable stays so.
    for (const NavMeshCutVolume& c : source.cutVolumes) {
        const float yaw = c.m_yaw * 3.14159265358979f / 180.0f;
        const float cy = std::cos(yaw), sy = std::sin(yaw);
        const float hx = std::fabs(c.m_size.x) * 0.5f, hz = std::fabs(c.m_size.z) * 0.5f;
        float poly[12];
        const float corners[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
        // At a yaw of 90 the corner (2, 1) goes to (1, -2): a box 4 by 2 comes out 2 by 4.
        for (int i = 0; i < 4; ++i) {
            // Turning about +y: x' = x cos + z sin, z' = -x sin + z cos.
            poly[i * 3 + 0] = c.m_center.x + corners[i][0] * cy + corners[i][1] * sy;
            poly[i * 3 + 1] = c.m_center.y;
            poly[i * 3 + 2] = c.m_center.z - corners[i][0] * sy + corners[i][1] * cy;
        }
        const float hy = std::fabs(c.m_size.y) * 0.5f;
        rcMarkConvexPolyArea(&ctx, poly, 4, c.m_center.y - hy, c.m_center.y + hy,
                             NavMeshFlags::RecastArea(c.m_area, true), *chf.p);
    }
    if (!rcBuildDistanceField(&ctx, *chf.p) ||
        !rcBuildRegions(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the floor's regions could not be built: " + ctx.lastError;
        return nullptr;
    }
    Owned<rcContourSet, rcFreeContourSet> cset{rcAllocContourSet()};
    if (!cset.p || !rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p)) {
        error = "the floor's outlines could not be built: " + ctx.lastError;
        return nullptr;
    }
    Owned<rcPolyMesh, rcFreePolyMesh> pm{rcAllocPolyMesh()};
    if (!pm.p || !rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *pm.p)) {
        error = "the polygons could not be built: " + ctx.lastError;
        return nullptr;
    }
    // Caught here because Detour would refuse an empty mesh without saying why.
    if (pm.p->npolys == 0) {
        error = "nothing is walkable: no floor facing up, wide and high enough for the agent";
        return nullptr;
    }
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dm{rcAllocPolyMeshDetail()};
    if (!dm.p || !rcBuildPolyMeshDetail(&ctx, *pm.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError, *dm.p)) {
        error = "the detail mesh could not be built: " + ctx.lastError;
        return nullptr;
    }
    // Detour filters on flags, which Recast leaves to us; cut areas go back to their own area.
    for (int i = 0; i < pm.p->npolys; ++i) {
        const int area = NavMeshFlags::AreaOfRecast(pm.p->areas[i]);
        pm.p->areas[i] = static_cast<unsigned char>(NavMeshFlags::DetourArea(area));
        pm.p->flags[i] = NavMeshFlags::AreaFlag(area);
    }

    dtNavMeshCreateParams params{};
    params.verts = pm.p->verts;
    params.vertCount = pm.p->nverts;
    params.polys = pm.p->polys;
    params.polyAreas = pm.p->areas;
    params.polyFlags = pm.p->flags;
    params.polyCount = pm.p->npolys;
    params.nvp = pm.p->nvp;
    params.detailMeshes = dm.p->meshes;
    params.detailVerts = dm.p->verts;
    params.detailVertsCount = dm.p->nverts;
    params.detailTris = dm.p->tris;
    params.detailTriCount = dm.p->ntris;
    // World units here, straight from the settings, not the rounded cell counts above.
    params.walkableHeight = s.m_agentHeight;
    params.walkableRadius = s.m_agentRadius;
    params.walkableClimb = s.m_agentClimb;
    std::memcpy(params.bmin, pm.p->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pm.p->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // Without the tree, Detour's box searches test each polygon of the tile in turn.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size) || !data) {
        error = "Detour could not make the mesh data (too many vertices for one tile?)";
        return nullptr;
    }
    auto result = std::make_shared<NavMeshData>();
    result->hash = source.Hash();
    result->agentTypeID = s.m_agentTypeID;
    result->bytes.assign(data, data + size);
    dtFree(data);
    return result;
}

}  // namespace engine
