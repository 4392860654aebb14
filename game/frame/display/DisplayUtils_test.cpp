#include "game/frame/display/DisplayUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace {

using engine::Bounds;
using engine::Vector3;

void ExpectBox(const Bounds& box, Vector3 min, Vector3 max, const char* what) {
    EXPECT_LT(Vector3::Distance(box.Min(), min), 1e-4f) << what;
    EXPECT_LT(Vector3::Distance(box.Max(), max), 1e-4f) << what;
}

// A parent at (10, 0, 0) scaled 2 with a unit cube child at (1, 0, 0), a flat (size 0) mesh far
// off, and an inactive cube below.
struct BoundsWorld {
    BoundsWorld() {
        cube.SetBounds(Bounds({0, 0, 0}, {1, 1, 1}));
        flat.SetBounds(Bounds({0, 0, 0}, {0, 0, 0}));
        parent = runtime.CreateGameObject("Parent");
        parent->GetTransform().SetLocalPosition({10, 0, 0});
        parent->GetTransform().SetLocalScale({2, 2, 2});
        child = Part("Child", {1, 0, 0}, &cube);
        Part("Flat", {50, 0, 0}, &flat);
        hidden = Part("Hidden", {-30, 0, 0}, &cube);
        hidden->SetActive(false);
    }
    engine::GameObject* Part(const char* name, Vector3 at, engine::Mesh* mesh) {
        engine::GameObject* part = runtime.CreateGameObject(name, nullptr, parent);
        part->GetTransform().SetLocalPosition(at);
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        part->AddComponent<engine::Renderer>();
        return part;
    }

    engine::Runtime runtime;
    engine::Mesh cube, flat;
    engine::GameObject* parent = nullptr;
    engine::GameObject* child = nullptr;
    engine::GameObject* hidden = nullptr;
};

TEST(DisplayUtilsBounds, EachMeasureCountsWhatItShould) {
    BoundsWorld w;
    // Renderers in world space: the child's cube (scale 2 at x 12) alone; the flat mesh and the
    // hidden cube do not widen it, and the parent has no renderer of its own.
    ExpectBox(DisplayUtils::GetRendererBoundsOfObjectAndAllChildren(*w.parent), {10, -1, -1}, {13, 1, 1},
              "renderers from the parent's position");
    // In the parent's own space: the cube at x 1 and the flat mesh at x 50, widened to the origin.
    ExpectBox(DisplayUtils::GetRendererBoundsInChildren(w.parent->GetTransform()), {0, -0.5f, -0.5f}, {50, 0.5f, 0.5f},
              "local corners of active meshes");
    // Meshes as they report themselves, inactive ones included, from the parent's position.
    ExpectBox(DisplayUtils::GetMeshBoundsOfObjectAndAllChildren(*w.parent), {-0.5f, -0.5f, -0.5f}, {10, 0.5f, 0.5f},
              "mesh bounds in their own space");

    engine::GameObject* bare = w.runtime.CreateGameObject("Bare");
    bare->GetTransform().SetLocalPosition({3, 4, 5});
    ExpectBox(DisplayUtils::GetRendererBoundsOfObjectAndAllChildren(*bare), {3, 4, 5}, {3, 4, 5}, "no renderers");
    ExpectBox(DisplayUtils::GetMeshBoundsOfObjectAndAllChildren(*bare), {3, 4, 5}, {3, 4, 5}, "no meshes");
    ExpectBox(DisplayUtils::GetRendererBoundsInChildren(bare->GetTransform()), {0, 0, 0}, {0, 0, 0},
              "no meshes, local");
}

// Sorting layers go by the content's name table: the whole hierarchy (inactive renderers too), or
// the object's own renderer alone; a name the table lacks is logged and changes nothing.
TEST(DisplayUtilsSortingLayers, NamesMapToTheContentsIdsAndUnknownNamesChangeNothing) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("veltranix-sorting-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "settings");
    std::ofstream(root / engine::SortingLayer::kSettingsPath)
        << R"({"type": "SortingLayerSettings", "fields": {"m_sortingLayers": [)"
           R"({"m_id": 0, "m_name": "Default"}, {"m_id": 7, "m_name": "Hull"}, {"m_id": 9, "m_name": "Hull"}]}})";
    BoundsWorld w;
    engine::ContentLibrary content(root);
    w.runtime.SetContent(&content);
    engine::LogCapture log;
    ASSERT_EQ(engine::SortingLayer::NameToID("Hull"), 7) << "the first of two entries of one name holds";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "the second is reported";

    auto id = [](engine::GameObject* o) { return o->GetComponent<engine::Renderer>()->GetSortingLayerID(); };
    DisplayUtils::SetSortingLayerName(*w.parent, "Hull");
    EXPECT_EQ(id(w.child), 7);
    EXPECT_EQ(id(w.hidden), 7) << "inactive renderers too";
    DisplayUtils::SetSortingLayerName(*w.child, "Default", false);
    EXPECT_EQ(id(w.child), 0);
    EXPECT_EQ(id(w.hidden), 7) << "its own renderer alone";
    DisplayUtils::SetSortingLayerName(*w.parent, "NoSuchLayer");
    EXPECT_EQ(id(w.child), 0);
    EXPECT_EQ(id(w.hidden), 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    std::filesystem::remove_all(root);
}

TEST(DisplayUtilsSortingLayers, TheShippedTableNamesTheDefaultLayer) {
    engine::Runtime runtime;
    engine::ContentLibrary content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content");
    runtime.SetContent(&content);
    EXPECT_EQ(engine::SortingLayer::NameToID("Default"), 0);
    EXPECT_FALSE(engine::SortingLayer::NameToID("NoSuchLayer"));
}

}  // namespace
