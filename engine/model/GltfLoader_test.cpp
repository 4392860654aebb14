/*
 * Loads shipped glTF models and small JSON texts through GltfLoader, and checks both the resulting
 * Model and the wording of refusals. The good cases follow a model from nodes, skin and clips to
 * engine meshes, materials and scene objects, up to an Animator posing the bones that a skinned
 * mesh is baked from. The bad cases expect a null model and an error that starts with the name
 * passed in. Content comes from the source tree, so a changed asset can fail these tests with the
 * loader untouched.
 */
#include "engine/model/GltfLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/model/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/window/PngWriter.h"

namespace engine {
namespace {

const std::filesystem::path kContent = std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content";

// A failed load is recorded with the loader's message but does not stop the test: gtest's ASSERT
// macros cannot be used in a function that returns a value. The caller gets null and has to assert
// on it before going on.
std::unique_ptr<Model> LoadShipped(const std::string& file) {
    std::string error;
    auto model = GltfLoader::LoadFile(kContent / "models" / file, error, "models/" + file);
    EXPECT_TRUE(model) << error;
    return model;
}

TEST(GltfLoaderTest, TheCrewRigComesWithItsSkinMeshAndClips) {
    auto model = LoadShipped("Crew.gltf");
    ASSERT_TRUE(model);
    // The name passed in was "models/Crew.gltf"; the model's own name drops the folder and the
    // extension.
    EXPECT_EQ(model->GetName(), "Crew");
    ASSERT_EQ(model->GetSkins().size(), 1u);
    const ModelSkin& skin = model->GetSkins()[0];
    EXPECT_EQ(skin.m_joints.size(), 17u);
    // The two lists run in parallel: matrix i belongs to joint i, which the lookup for the hips
    // further down relies on.
    ASSERT_EQ(skin.m_inverseBindMatrices.size(), skin.m_joints.size());

    // The mesh is skinned to the rig: every joint index lies within the skin.
    const int32_t body = model->FindNode("CrewBody");
    ASSERT_GE(body, 0);
    const ModelNode& bodyNode = model->GetNodes()[static_cast<size_t>(body)];
    EXPECT_EQ(bodyNode.m_skin, 0);
    const ModelPrimitive& primitive = model->GetMeshes()[static_cast<size_t>(bodyNode.m_mesh)].m_primitives[0];
    EXPECT_EQ(primitive.m_joints.size(), primitive.m_positions.size());
    EXPECT_EQ(primitive.m_normals.size(), primitive.m_positions.size());
    EXPECT_EQ(primitive.m_indices.size() % 3, 0u);

    // Left-handed: the model's left arm (glTF +x) is at the game's -x.
    const int32_t hips = model->FindNode("Hips");
    const int32_t armL = model->FindNode("UpperArm_L");
    ASSERT_GE(armL, 0);
    EXPECT_LT(model->GetNodes()[static_cast<size_t>(armL)].m_position.x, 0.0f);
    // The inverse bind matrix takes the joint's rest position back to the origin.
    const size_t hipsJoint =
        static_cast<size_t>(std::find(skin.m_joints.begin(), skin.m_joints.end(), hips) - skin.m_joints.begin());
    // The joint list holds node indices, so hipsJoint, the hips' place in that list and not their
    // node index, picks the matrix. With the hips resting one unit up, (0, 1, 0) has to come out
    // as about (0, 0, 0).
    const Vector3 atHips = skin.m_inverseBindMatrices[hipsJoint].MultiplyPoint3x4({0, 1, 0});
    EXPECT_TRUE(Vector3::ApproximatelyEqual(atHips, Vector3::Zero, 1e-5f));

    for (const char* name : {"Idle", "Walk", "Run", "Melee01", "FireRifle", "HolsterItemFire", "ThrowingGrenade",
                             "TableStand", "HoldRifle", "HoldPistol", "HoldExtinguisher", "Strafe"})
        EXPECT_TRUE(model->FindClip(name)) << name;
    const AnimationClip* walk = model->FindClip("Walk");
    EXPECT_TRUE(walk->IsLooping());
    EXPECT_FLOAT_EQ(walk->GetLength(), 1.0f);
    const AnimationClip* melee = model->FindClip("Melee01");
    EXPECT_FALSE(melee->IsLooping());
    ASSERT_EQ(melee->GetEvents().size(), 2u);
    EXPECT_EQ(melee->GetEvents()[0].m_function, "MeleeAttackStart");
    EXPECT_EQ(melee->GetEvents()[1].m_function, "MeleeAttackHit");
    EXPECT_FLOAT_EQ(melee->GetEvents()[1].m_time, 0.35f);
}

TEST(GltfLoaderTest, EveryShippedModelLoads) {
    // The list is kept by hand and the folder is not scanned, so a new model is covered only once
    // its name is added. A file that parses but yields no mesh fails too.
    for (const char* file : {"FloorTile.gltf", "Wall.gltf", "Door.gltf", "StationConsole.gltf", "Crew.gltf",
                             "Extinguisher.gltf", "Crate.gltf"}) {
        auto model = LoadShipped(file);
        ASSERT_TRUE(model) << file;
        EXPECT_FALSE(model->GetMeshes().empty()) << file;
    }
    auto extinguisher = LoadShipped("Extinguisher.gltf");
    EXPECT_GE(extinguisher->FindNode("Grip"), 0);
}

// The rig and its state machine from content: walking moves the legs, and the rig's hold points
// come along as scene objects.
TEST(GltfLoaderTest, TheCrewStateMachineDrivesTheInstantiatedRig) {
    Runtime runtime;
    ContentLibrary library(kContent);
    auto* machine = library.Load<AnimationStateMachine>("animation/CrewAnimation.json");
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->Validate(), std::vector<std::string>{});
    Model* model = machine->GetModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model, library.Load<Model>("models/Crew.gltf")) << "one model per path";

    GameObject* crew = model->Instantiate(runtime, runtime.CreateScene("S"));
    EXPECT_TRUE(crew->GetTransform().Find("Hips/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R/HoldItem_R"));
    Transform* body = crew->GetTransform().Find("CrewBody");
    ASSERT_TRUE(body);
    auto* skinned = body->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skinned);
    EXPECT_TRUE(skinned->IsSkinned());
    EXPECT_EQ(skinned->GetBones().size(), 17u);
    EXPECT_EQ(skinned->GetMaterialCount(), 1);
    // At rest the skin leaves every vertex where the model put it.
    std::vector<Vector3> rest;
    // Baked before the Animator is added, while the bones still stand as instantiated. `rest` is
    // also the baseline that the walking pose is compared with later.
    skinned->BakeMesh(rest);
    const std::vector<Vector3>& modelSpace = skinned->GetSharedMesh()->GetVertices();
    ASSERT_EQ(rest.size(), modelSpace.size());
    for (size_t i = 0; i < rest.size(); ++i)
        ASSERT_TRUE(Vector3::ApproximatelyEqual(rest[i], modelSpace[i], 1e-4f)) << i;

    auto* animator = crew->AddComponent<Animator>();
    animator->SetStateMachine(machine);
    // Of the 17 joints, one neck, two hands and two feet are left out, which gives 12.
    EXPECT_EQ(animator->GetBoneCount(), 12u) << "the bones some clip moves: all but the neck, hands and feet";
    Transform* leg = crew->GetTransform().Find("Hips/UpperLeg_L");
    // A first step with no parameters set shows the machine resting in Idle, so the later change
    // to Walk has to come from IsMoving and MoveSpeed.
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    animator->SetBool("IsMoving", true);
    animator->SetFloat("MoveSpeed", 1.5f);
    // The pose is read 0.75 seconds after the parameters change, when the leg has to be more than
    // 10 degrees off identity. Other step lengths sample another point of the swing, where the leg
    // may pass close to identity.
    animator->Advance(0.5f);
    animator->Advance(0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    EXPECT_GT(Quaternion::Angle(leg->GetLocalRotation(), Quaternion::Identity), 10.0f);
    std::vector<Vector3> walking;
    skinned->BakeMesh(walking);
    size_t moved = 0;
    // Each comparison adds 0 or 1, so this counts vertices. The tolerance is ten times that of the
    // rest check, so a difference accepted there does not count as movement.
    for (size_t i = 0; i < walking.size(); ++i) moved += !Vector3::ApproximatelyEqual(walking[i], rest[i], 1e-3f);
    EXPECT_GT(moved, 0u) << "the skin follows the posed bones";

    std::vector<std::string> hits;
    animator->SubscribeEvent("MeleeAttackHit", [&](const AnimationEvent& e) { hits.push_back(e.m_function); });
    animator->SetBool("IsAttackingMelee", true);
    // This one step has to enter Melee01 and also pass its hit event at 0.35 seconds. The clip
    // does not loop, so the callback is expected once.
    animator->Advance(0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Melee01");
    EXPECT_EQ(hits.size(), 1u);
}

// The model files wind front faces counter-clockwise in glTF's right-handed frame; converted,
// they must face outwards by the engine's own rule (the stored normals agree with the winding).
TEST(GltfLoaderTest, FrontFacesStayInFrontInTheGamesFrame) {
    for (const char* file : {"FloorTile.gltf", "Crate.gltf", "Crew.gltf"}) {
        auto model = LoadShipped(file);
        ASSERT_TRUE(model);
        for (size_t m = 0; m < model->GetMeshes().size(); ++m) {
            Mesh* mesh = model->GetEngineMesh(m);
            ASSERT_TRUE(mesh);
            // A copy, because RecalculateNormals replaces the mesh's normals; through a reference
            // the new values could end up compared with themselves.
            const std::vector<Vector3> stored = mesh->GetNormals();
            mesh->RecalculateNormals();
            const std::vector<Vector3>& fromWinding = mesh->GetNormals();
            ASSERT_EQ(stored.size(), fromWinding.size());
            // For unit normals a dot product of 0.99 allows about 8 degrees between the two, while
            // a triangle wound the wrong way gives about -1.
            for (size_t v = 0; v < stored.size(); ++v)
                ASSERT_GT(Vector3::Dot(stored[v], fromWinding[v]), 0.99f) << file << " vertex " << v;
        }
    }
    Runtime runtime;
    auto crate = LoadShipped("Crate.gltf");
    GameObject* object = crate->Instantiate(runtime, runtime.CreateScene("S"));
    EXPECT_EQ(object->GetName(), "Crate");
    ASSERT_TRUE(object->GetComponent<MeshFilter>());
    EXPECT_EQ(object->GetComponent<Renderer>()->GetSharedMaterial()->GetColor("_Color").r, 0.55f)
        << "the model's own material";
}

// The crew's parts carry a second texture coordinate set whose x names the texture slot each
// face is drawn with; it survives the generator, the file and the loader.
TEST(GltfLoaderTest, TheCrewPartsKeepTheirSecondTextureCoordinates) {
    auto model = LoadShipped("CrewParts.gltf");
    ASSERT_TRUE(model);
    const std::map<std::string, std::set<int>> expected = {{"Body_Male", {0, 1, 2, 3}}, {"Hair_Short", {4}},
                                                           {"Beard_Full", {5}},         {"Gear_Boots_Work", {3}},
                                                           {"Gear_Gloves_Work", {1}},   {"Gear_Headgear_Cap", {0}}};
    std::map<std::string, std::set<int>> found;
    for (size_t m = 0; m < model->GetMeshes().size(); ++m) {
        const Mesh* mesh = model->GetEngineMesh(m);
        ASSERT_EQ(mesh->GetUV2().size(), mesh->GetVertices().size()) << mesh->GetName();
        ASSERT_EQ(mesh->GetUV().size(), mesh->GetVertices().size()) << mesh->GetName();
        // The cast drops any fraction, so 3.0 gives slot 3, and the set folds the repeated values
        // of many vertices into one entry.
        for (const Vector2& uv2 : mesh->GetUV2()) found[mesh->GetName()].insert(static_cast<int>(uv2.x));
    }
    // A mesh in the file but not in `expected` is ignored. A listed name that the file lacks
    // fails, because found[name] then creates an empty set, which differs from the listed slots.
    for (const auto& [name, slots] : expected) EXPECT_EQ(found[name], slots) << name;
    // Models without a second set keep none.
    auto crate = LoadShipped("Crate.gltf");
    EXPECT_TRUE(crate->GetEngineMesh(0)->GetUV2().empty());
}

// A material's base colour texture comes along as a texture with its own pixels, read from an
// image beside the model file.
TEST(GltfLoaderTest, ABaseColourTextureIsReadFromTheModelsFolder) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vx-gltf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Four RGBA pixels of a 2 by 2 image: red, green, blue and half-transparent white. They all
    // differ, so a swapped channel or a flipped row shows up in the comparison below.
    const std::vector<uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    ASSERT_TRUE(PngWriter::Write(folder / "Checker.png", 2, 2, pixels));
    const std::string text =
        "{\"asset\":{\"version\":\"2.0\"},\"images\":[{\"uri\":\"Checker.png\"}],\"textures\":[{\"source\":0}],"
        "\"materials\":[{\"name\":\"Painted\",\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":0}}}]}";
    std::string error;
    auto model = GltfLoader::LoadText(text, folder, "models/Painted.gltf", error);
    // Removed before the assertions below, so a failing one leaves no folder behind. The pixels
    // compared later therefore have to be in memory already.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->GetTextureCount(), 1u);
    Texture* texture = model->GetTexture(0);
    EXPECT_EQ(texture->GetWidth(), 2);
    EXPECT_EQ(texture->GetPixels(), pixels);
    ASSERT_EQ(model->GetMaterials().size(), 1u);
    EXPECT_EQ(model->GetMaterials()[0].m_baseColorTexture, 0);
    EXPECT_EQ(model->GetEngineMaterial(0)->GetMainTexture(), texture);
}

// One text the loader has to refuse. The label becomes part of the gtest name, so it must be
// unique and hold only letters, digits and underscores.
struct BrokenCase {
    const char* label;
    const char* text;
    const char* error;  // part of the message
};

class GltfLoaderErrors : public ::testing::TestWithParam<BrokenCase> {};

// A triangle whose third index (3) lies past its three vertices.
#define VX_TRIANGLE_BUFFER                                                            \
    "\"buffers\":[{\"byteLength\":42,\"uri\":\"data:application/octet-stream;base64," \
    "AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAMA\"}],"                   \
    "\"bufferViews\":[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}],"
// Both macros end in a comma, so another member has to follow them in the JSON object. The 42
// bytes of the buffer above split into view 0, 36 bytes of positions (3 vertices of 3 four-byte
// floats), and view 1, 6 bytes of indices (3 of 2 bytes).
#define VX_ASSET "\"asset\":{\"version\":\"2.0\"},"

TEST_P(GltfLoaderErrors, NameTheFileAndWhatIsWrong) {
    std::string error;
    auto model =
        GltfLoader::LoadText(GetParam().text, std::filesystem::temp_directory_path(), "models/Broken.gltf", error);
    EXPECT_FALSE(model);
    EXPECT_EQ(error.rfind("models/Broken.gltf: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// AccessorPastBuffer asks for 30 positions of 12 bytes, 360 in all, from a view of 36.
// MaterialWithoutItsTexture names texture 3 in a file that has none. ChildLoop makes A and B each
// other's child, so a plain walk down the tree would never end. The lambda names each test after
// its label.
INSTANTIATE_TEST_SUITE_P(
    Cases, GltfLoaderErrors,
    ::testing::Values(
        BrokenCase{"NotJson", "this is not json", ""},
        BrokenCase{"IndexPastVertices",
                   "{" VX_ASSET VX_TRIANGLE_BUFFER "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":"
                   "3,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]},"
                   "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}],"
                   "\"meshes\":[{\"name\":\"Tri\",\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1}]}],"
                   "\"nodes\":[{\"mesh\":0}],\"scenes\":[{\"nodes\":[0]}]}",
                   "index 3 beyond its 3 vertices"},
        BrokenCase{"AccessorPastBuffer",
                   "{" VX_ASSET VX_TRIANGLE_BUFFER "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":"
                   "30,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]}],"
                   "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0}}]}],\"nodes\":[{\"mesh\":0}]}",
                   "reads past the end"},
        BrokenCase{"BufferOutsideTheFolder",
                   "{" VX_ASSET "\"buffers\":[{\"byteLength\":4,\"uri\":\"../../etc/passwd\"}]}", ""},
        BrokenCase{"ImageOutsideTheFolder", "{" VX_ASSET "\"images\":[{\"uri\":\"../Outside.png\"}]}", ""},
        BrokenCase{"MaterialWithoutItsTexture",
                   "{" VX_ASSET
                   "\"materials\":[{\"name\":\"M\",\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":3}}}]}",
                   "no texture 3"},
        BrokenCase{"ChildLoop",
                   "{" VX_ASSET "\"nodes\":[{\"name\":\"A\",\"children\":[1]},{\"name\":\"B\",\"children\":[0]}]}",
                   "its own ancestor"},
        BrokenCase{"AnimationWithoutSampler",
                   "{" VX_ASSET "\"nodes\":[{\"name\":\"A\"}],"
                   "\"animations\":[{\"name\":\"Wave\",\"channels\":[{\"sampler\":0,\"target\":{\"node\":0,\"path\":"
                   "\"rotation\"}}],"
                   "\"samplers\":[]}]}",
                   ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.label); });

// Models as an attacker (or a damaged disk) would give them, all the floor tile with one count
// changed: sizes that wrap past 2^64, and a count with no bytes behind it. Each was a write past a
// buffer, a null reference or an uncaught allocation failure.
TEST(GltfLoaderTest, AccessorCountsThatWrapOrHaveNoBytesAreRefusedByName) {
    const std::filesystem::path testdata = std::filesystem::path(VELTRANIX_SOURCE_DIR) / "engine/model/testdata";
    // Messages are compared whole, counts included, so a count that wrapped on its way into the
    // text would fail. 9223372036854775808 is 2^63, and 1099511627776 is 2^40 against a limit of
    // 2^20 for an accessor without a buffer view.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"overflow_uv.gltf", "accessor 3 reads past the end of buffer view 0 (9223372036854775809 elements)"},
        {"wrap_uv.gltf", "accessor 3 reads past the end of buffer view 0 (9223372036854775808 elements)"},
        {"huge_noview.gltf", "accessor 3 has 1099511627776 elements and no buffer view (at most 1048576)"},
    };
    for (const auto& [file, expected] : cases) {
        std::string error;
        EXPECT_FALSE(GltfLoader::LoadFile(testdata / file, error, "models/" + file)) << file;
        EXPECT_EQ(error, "models/" + file + ": mesh \"FloorTile\" primitive 0 TEXCOORD_0: " + expected);
    }
    // Indices take the same road.
    std::string error;
    // The count is 2^63 + 1 and an index takes 2 bytes. In 64 bits the size, 2^64 + 2, wraps to 2,
    // which would seem to fit the 6-byte view; the check has to hold without that product.
    EXPECT_FALSE(GltfLoader::LoadText(
        "{" VX_ASSET VX_TRIANGLE_BUFFER
        "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":"
        "3,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]},"
        "{\"bufferView\":1,\"componentType\":5123,\"count\":9223372036854775809,\"type\":\"SCALAR\"}],"
        "\"meshes\":[{\"name\":\"Tri\",\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1}]}],"
        "\"nodes\":[{\"mesh\":0}],\"scenes\":[{\"nodes\":[0]}]}",
        std::filesystem::temp_directory_path(), "models/Tri.gltf", error));
    EXPECT_EQ(error,
              "models/Tri.gltf: mesh \"Tri\" primitive 0 indices: accessor 1 reads past the end of buffer "
              "view 1 (9223372036854775809 elements)");
}

TEST(GltfLoaderTest, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(GltfLoader::LoadFile(kContent / "models" / "NoSuchModel.gltf", error, "models/NoSuchModel.gltf"));
    // The error carries the name passed in, not the path on disk, so it does not depend on where
    // the source tree lies.
    EXPECT_EQ(error, "models/NoSuchModel.gltf: cannot be read");
}

}  // namespace
}  // namespace engine
