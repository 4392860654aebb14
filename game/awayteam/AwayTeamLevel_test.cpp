// The level's authoring parts: tile art styles, the cluster-mesh bank's equality test, the
// quick-configure switches, and the check that refuses a level the team could not play.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/awayteam/AwayTeamLevelTile.h"
#include "game/awayteam/AwayTeamMeshBank.h"
#include "game/awayteam/AwayTeamQuickConfigure.h"
#include "game/awayteam/AwayTeamRoomArea.h"

namespace {

// Builds a unit square of two triangles that share the edge from vertex 0 to vertex 2. Only the
// last vertex's normal takes normalZ, so two quads can differ in a single number. The caller owns
// the mesh, while tiles and banks in these tests hold plain pointers to it.
std::unique_ptr<engine::Mesh> Quad(float normalZ = -1.0f) {
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, normalZ}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Each test gets its own runtime, so objects from one test are not there in the next.
class AwayTeamLevelParts : public ::testing::Test {
protected:
    // The scene is made active before a test body runs, as the tests create their objects without
    // naming a scene.
    AwayTeamLevelParts() { runtime.SetActiveScene(runtime.CreateScene("Level")); }
    engine::Runtime runtime;
};

// Android gets only a mesh and Reravid only a material, so the three switches cover both set,
// material missing and mesh missing.
TEST_F(AwayTeamLevelParts, AVarietyWithoutAMaterialChangesOnlyTheMesh) {
    auto udf = Quad(), android = Quad();
    engine::Material udfLook, reravidLook;
    engine::GameObject* o = runtime.CreateGameObject("Tile");
    auto* filter = o->AddComponent<engine::MeshFilter>();
    auto* renderer = o->AddComponent<engine::Renderer>();
    auto* tile = o->AddComponent<AwayTeamLevelTile>();
    tile->m_udfMesh = udf.get();
    tile->m_udfMaterial = &udfLook;
    tile->m_androidMesh = android.get();
    tile->m_reravidMaterial = &reravidLook;

    tile->SwitchVariety(AwayTeamLevelTile::Varieties::UDF);
    EXPECT_EQ(filter->GetSharedMesh(), udf.get());
    EXPECT_EQ(renderer->GetSharedMaterial(), &udfLook);
    tile->SwitchVariety(AwayTeamLevelTile::Varieties::Android);
    EXPECT_EQ(filter->GetSharedMesh(), android.get());
    EXPECT_EQ(renderer->GetSharedMaterial(), &udfLook) << "no android material: the current one stays";
    // The order matters: the mesh that must stay here is Android's, left by the switch before, and
    // not the one the tile began with.
    tile->SwitchVariety(AwayTeamLevelTile::Varieties::Reravid);
    EXPECT_EQ(filter->GetSharedMesh(), android.get()) << "no reravid mesh: the current one stays";
    EXPECT_EQ(renderer->GetSharedMaterial(), &reravidLook);
}

TEST_F(AwayTeamLevelParts, TheMeshBankFindsOnlyAMeshEqualInEveryVertexUvAndNormal) {
    // The quads differ from the stored one in the last normal alone: -0.99 is off by 0.01, far
    // above the tolerance. Adding 1e-7 to -1 still gives a different float, so the tiny case tests
    // the tolerance and not plain equality.
    auto stored = Quad(), same = Quad(), oneNormalOff = Quad(-0.99f), tiny = Quad(-1.0f + 1e-7f);
    // Its three vertices equal the first three of the stored quad, so a comparison that stopped at
    // the shorter list would wrongly find a match.
    auto fewer = std::make_unique<engine::Mesh>();
    fewer->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    AwayTeamMeshBank bank;
    bank.m_meshAssets = {stored.get()};
    EXPECT_EQ(bank.ContainsMesh(*same), stored.get());
    EXPECT_EQ(bank.ContainsMesh(*tiny), stored.get()) << "differences below 1e-5 are equal";
    EXPECT_EQ(bank.ContainsMesh(*oneNormalOff), nullptr);
    EXPECT_EQ(bank.ContainsMesh(*fewer), nullptr);
}

// The option holds one object to show and one to hide, and both are checked after each call, so a
// toggle that restored only one of the lists would fail.
TEST_F(AwayTeamLevelParts, TogglingAnOptionTwiceRestoresEveryObjectItTouched) {
    engine::GameObject* on = runtime.CreateGameObject("ShownWhenToggled");
    engine::GameObject* off = runtime.CreateGameObject("HiddenWhenToggled");
    // Hidden first, so that the first toggle has something to show and the second has a hidden
    // state to return to.
    on->SetActive(false);
    auto* configure = runtime.CreateGameObject("Configure")->AddComponent<AwayTeamQuickConfigure>();
    AwayTeamQuickConfigure::ToggleableOption option;
    option.m_name = "Crates";
    option.m_toEnable = {on};
    option.m_toDisable = {off};
    // The vector stores a copy, so later changes to the local option would not reach the
    // component.
    configure->m_options.push_back(option);

    configure->SetToggle(0);
    EXPECT_TRUE(configure->GetToggles()[0].m_currentlyToggled);
    EXPECT_TRUE(on->IsActiveInHierarchy());
    EXPECT_FALSE(off->IsActiveInHierarchy());
    configure->SetToggle(0);
    EXPECT_FALSE(configure->GetToggles()[0].m_currentlyToggled);
    EXPECT_FALSE(on->IsActiveInHierarchy());
    EXPECT_TRUE(off->IsActiveInHierarchy());
    // Only index 0 exists. Nothing is asserted afterwards: the call just has to return without
    // touching an option.
    configure->SetToggle(5);  // no such option
}

TEST_F(AwayTeamLevelParts, ANewOptimisedTreeReplacesTheOldOneUnderTheRoot) {
    auto* level = runtime.CreateGameObject("Outpost")->AddComponent<AwayTeamLevel>();
    // The last part of the prefix is the name given to the level's object above.
    EXPECT_EQ(level->GetMeshNamePrefix(), "Assets/_DLC02/Meshes/Environment/ClusterMeshes/Outpost");
    engine::GameObject* first = level->GetNewOptimisedHierarchy();
    // A handle can tell that its object is gone, which the plain pointer cannot once the second
    // call has replaced the tree.
    engine::Handle<engine::GameObject> old(first);
    engine::GameObject* second = level->GetNewOptimisedHierarchy();
    // Checked with no frame in between, so the old tree has to be gone by the time the second call
    // returns.
    EXPECT_FALSE(old);
    EXPECT_EQ(level->GetCurrentOptimisedHierarchy(), second);
    EXPECT_EQ(second->GetName(), "OptimisedHierarchy");
    EXPECT_EQ(second->GetTransform().GetParent(), &level->GetTransform());
}

// A level needs one return room, a trigger volume on every room and a start per team member.
TEST_F(AwayTeamLevelParts, APlayableLevelPassesTheCheckAndEachFaultNamesItsField) {
    // One level to build and the text its fault must contain; an empty fault marks the level that
    // must pass.
    struct Case {
        const char* what;
        int returnRooms;
        bool triggers;
        int starts;
        const char* fault;
    };
    // Each faulty row departs from the playable one in a single value, so the reported fault can
    // come only from that value. Return rooms are tried on both sides of one.
    const Case cases[] = {
        {"playable", 1, true, 3, ""},
        {"no return room", 0, true, 3, "m_isReturnToShipArea"},
        {"two return rooms", 2, true, 3, "m_isReturnToShipArea"},
        {"a room without a volume", 1, false, 3, "no trigger volume"},
        {"two starts", 1, true, 2, "m_startingPositions"},
    };
    // Roots of earlier cases stay in the scene, so the check may count only what lies under its
    // own level: otherwise the playable case's return room would hide the fault of the case after
    // it.
    for (const Case& c : cases) {
        engine::GameObject* root = runtime.CreateGameObject(c.what);
        auto* level = root->AddComponent<AwayTeamLevel>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* roomObject = runtime.CreateGameObject("Room", nullptr, root);
            auto* box = roomObject->AddComponent<engine::BoxCollider>();
            // Without triggers the first room still gets one and only the second lacks it, so a
            // check that looked at just the first room would fail the case.
            box->SetIsTrigger(c.triggers || i == 0);
            // A count of 0 marks neither room, 1 marks the first and 2 marks both.
            roomObject->AddComponent<AwayTeamRoomArea>()->m_isReturnToShipArea = i < c.returnRooms;
        }
        for (int i = 0; i < c.starts; ++i)
            level->m_startingPositions.emplace_back(&runtime.CreateGameObject("Start", nullptr, root)->GetTransform());
        // The argument is the team size, so three starts are enough and two are not.
        const std::string fault = level->CheckPlayable(3);
        // A playable level must give an empty text. For the others a part of the text is enough,
        // so the rest of the message can be reworded freely.
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.what;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
}

}  // namespace
