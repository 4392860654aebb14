/*
 * Checks the built map from three sides: the order and place of the nodes, the jump distances, and
 * the handling of paths that lead nowhere. The fixture owns the areas, one body and the map data,
 * with no paths set, so each test draws its own graph and calls Reload itself. Errors are read
 * back from a log capture, which keeps adding up over several reloads within a test.
 */
#include "game/missions/authoring/WorldMapBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaMapData.h"
#include "game/missions/authoring/WorldMapBuilderNode.h"

namespace {

class WorldMapBuilderTest : public testing::Test {
protected:
    WorldMapBuilderTest() {
        runtime.CreateScene("DesignSector");
        for (auto [area, name] : {std::pair{&a, "AreaA"}, {&b, "AreaB"}, {&c, "AreaC"}, {&d, "AreaD"}, {&lone, "Lone"}})
            area->SetName(name);
        a.SetMapPosition(1, 2);
        b.SetMapPosition(3, 4);
        c.SetMapPosition(5, 6);
        d.SetMapPosition(7, 8);
        planet.SetName("Planet");
        planet.SetMapPosition(-1, -2);
        map.m_startingArea = &a;
        map.m_environmentalBodies = {&planet};
        engine::GameObject* object = runtime.CreateGameObject("WorldMap");
        // Off the origin on purpose, so the first test can see Reload move the builder back to
        // zero.
        object->GetTransform().SetPosition({10, 0, 0});
        builder = object->AddComponent<WorldMapBuilder>();
        builder->m_mapData = &map;
        builder->m_logDistancesOnStart = false;
    }
    int ErrorsNaming(const std::string& text) const {
        int n = 0;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error && line.message.find(text) != std::string::npos) ++n;
        return n;
    }

    // Declared before the runtime, so it is constructed first and destroyed last.
    engine::LogCapture log;
    engine::Runtime runtime;
    // No test makes a path to lone, so it never gets a node.
    AreaData a, b, c, d, lone;
    AreaEnvironmentalBody planet;
    AreaMapData map;
    WorldMapBuilder* builder = nullptr;
};

TEST_F(WorldMapBuilderTest, NodesComeBreadthFirstAtTheirMapPositionsThenTheBodies) {
    // A -> C, B; C -> D; B -> A; D -> (nothing)
    a.SetPaths({&c, &b});
    // The path back to A closes a loop, which would never end if visited areas were queued again.
    b.SetPaths({&a});
    c.SetPaths({&d});
    builder->Reload();
    const auto nodes = builder->GetAllNodes();
    ASSERT_EQ(nodes.size(), 5u);
    // A queues C and then B, following the order of its paths; C adds D behind B. That gives A, C,
    // B, D, with the body last.
    const char* names[] = {"AreaA", "AreaC", "AreaB", "AreaD", "_Planet"};
    const engine::Vector3 places[] = {{1, 2, 0}, {5, 6, 0}, {3, 4, 0}, {7, 8, 0}, {-1, -2, 0}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->GetGameObject().GetName(), names[i]);
        EXPECT_EQ(nodes[i]->GetTransform().GetLocalPosition(), places[i]) << names[i];
        EXPECT_EQ(nodes[i]->GetTransform().GetParent(), &builder->GetTransform());
        EXPECT_EQ(nodes[i]->GetWorldMapBuilder(), builder);
    }
    EXPECT_EQ(nodes[4]->GetEnvironmentalBody(), &planet);
    EXPECT_EQ(nodes[4]->GetAreaData(), nullptr);
    EXPECT_EQ(builder->GetTransform().GetPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(builder->GetNodeFor(&c), nodes[1]);
    EXPECT_EQ(builder->GetNodeFor(&lone), nullptr);
    EXPECT_EQ(builder->GetStartingAreaData(), &a);

    builder->Reload();
    // Four areas and one body; a count of 10 would mean that the old children had survived.
    EXPECT_EQ(builder->GetGameObject().GetChildCount(), 5u) << "a rebuild replaces the nodes";
}

TEST_F(WorldMapBuilderTest, JumpDistancesAreTheFewestJumpsAndMinusOneWhenUnreachable) {
    // A -> B (one way), B -> C, C -> D, A -> D: a shorter way round beats the long one.
    a.SetPaths({&b, &d});
    b.SetPaths({&c});
    c.SetPaths({&d, &b});
    builder->Reload();
    struct Case {
        const AreaData* from;
        const AreaData* to;
        int jumps;
    };
    // B reaches D in 2 through C, while A has a direct path and needs 1. D has no paths, so it
    // reaches only itself. Lone fails in both directions: as a target it is in no table, and as a
    // start it has none.
    for (const Case& row :
         {Case{&a, &a, 0}, Case{&a, &b, 1}, Case{&b, &a, -1}, Case{&a, &c, 2}, Case{&a, &d, 1}, Case{&b, &d, 2},
          Case{&c, &b, 1}, Case{&d, &a, -1}, Case{&a, &lone, -1}, Case{&lone, &a, -1}})
        EXPECT_EQ(builder->GetJumpDistance(row.from, row.to), row.jumps)
            << row.from->GetName() << " -> " << row.to->GetName();
}

TEST_F(WorldMapBuilderTest, AMissingPathIsLoggedOncePerBuildAndSkipped) {
    // The null comes first, so B is reached only if the loop carries on after the error.
    a.SetPaths({nullptr, &b});
    builder->Reload();
    EXPECT_EQ(ErrorsNaming("ERROR: NULL path found in: AreaA"), 1);
    // A, B and the planet.
    ASSERT_EQ(builder->GetAllNodes().size(), 3u) << "the rest of the map is built";
    EXPECT_EQ(builder->GetJumpDistance(&a, &b), 1);
    builder->Reload();
    // The capture still holds the first build's line, so one more error makes 2.
    EXPECT_EQ(ErrorsNaming("ERROR: NULL path found in: AreaA"), 2);
}

TEST_F(WorldMapBuilderTest, APathToNoLoadableAreaCountsAsMissing) {
    // The path is set by name here, not by pointer: the area lists one path but loads none, which
    // the builder counts as one missing.
    a.m_paths = {"areas/NoSuchArea.json"};
    builder->Reload();
    EXPECT_EQ(ErrorsNaming("ERROR: NULL path found in: AreaA"), 1);
    // Only A and the planet remain.
    EXPECT_EQ(builder->GetAllNodes().size(), 2u);
}

}  // namespace
