#include "engine/navigation/NavMeshGeometry.h"

#include <nlohmann/json.hpp>

#include "engine/content/AssetFileLoaders.h"
#include "engine/content/ContentReport.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshBuildAhead.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

VX_REGISTER_ASSET(NavMeshGeometry);

namespace {

// The asset's fields are its source's: the same reading serves the asset and a build ahead.
void VisitSourceFields(FieldVisitor& v, NavMeshBuildSettings& settings, std::vector<Vector3>& vertices,
                       std::vector<int32_t>& triangles, std::vector<int32_t>& areas,
                       std::vector<NavMeshCutVolume>& cutVolumes) {
    Field(v, "m_settings", settings);
    Field(v, "m_vertices", vertices);
    Field(v, "m_triangles", triangles);
    Field(v, "m_areas", areas);
    Field(v, "m_cutVolumes", cutVolumes);
}

// Geometry holds no references or assets; anything of the kind is a mistake the loader reports.
class NoLinks final : public FieldLinks {
public:
    bool failed = false;
    void Reference(const nlohmann::json&, const ReferenceSlot&, const FieldLocation&) override { failed = true; }
    bool AssetValue(const nlohmann::json&, const std::type_info&, const FieldLocation&, Asset*&) override {
        failed = true;
        return false;
    }
};

// Reads the fields as the loader will and starts the build from them; fields with any problem
// are left to the loader, which reports them and builds what it read. Into a plain source, not
// an asset: objects are made on the loader's thread only.
std::shared_ptr<void> PrepareBuild(const nlohmann::json& fields, std::function<void()>& work) {
    NavMeshSource source;
    ContentReport report(ContentReport::Mode::Collect);
    NoLinks links;
    JsonFieldReader reader(fields, "", "", report, links);
    VisitSourceFields(reader, source.settings, source.vertices, source.triangles, source.areas, source.cutVolumes);
    reader.Finish();
    if (report.GetErrorCount() > 0 || links.failed) return nullptr;
    auto ahead = std::make_shared<NavMeshBuildAhead>(std::move(source));
    work = [ahead] { ahead->Run(); };
    return ahead;
}

void AdoptBuild(Asset& asset, std::shared_ptr<void> prepared) {
    if (auto* geometry = dynamic_cast<NavMeshGeometry*>(&asset))
        geometry->SetBuildAhead(std::static_pointer_cast<NavMeshBuildAhead>(std::move(prepared)));
}

}  // namespace

VX_REGISTER_ASSET_DOCUMENT_STEPS("NavMeshGeometry", (AssetDocumentSteps{PrepareBuild, AdoptBuild}));

void NavMeshGeometry::VisitFields(FieldVisitor& v) {
    VisitSourceFields(v, m_settings, m_vertices, m_triangles, m_areas, m_cutVolumes);
}

void NavMeshGeometry::OnLoaded() {
    std::string error;
    NavigationWorld* world = NavigationWorld::Get();
    const std::shared_ptr<NavMeshBuildAhead> ahead = std::move(m_buildAhead);
    bool built = false;
    if (world) {
        built = world->GetCache().GetOrBuild(ToSource(), error, ahead.get()) != nullptr;
    } else {
        const NavMeshSource source = ToSource();
        std::shared_ptr<const NavMeshData> data;
        if (!ahead || ahead->GetSourceHash() != source.Hash() || !ahead->Wait(data, error))
            data = NavMeshBuilder::Build(source, error);
        built = data != nullptr;
    }
    if (!built) Log::Error("Navigation mesh geometry " + GetContentPath() + " gives no mesh: " + error);
}

NavMeshSource NavMeshGeometry::ToSource() const {
    NavMeshSource source;
    source.settings = m_settings;
    source.vertices = m_vertices;
    source.triangles = m_triangles;
    source.areas = m_areas;
    source.cutVolumes = m_cutVolumes;
    return source;
}

}  // namespace engine
