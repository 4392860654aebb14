// The 3D side of the GL backend under Xvfb: depth, culling, lights, skinning, several materials,
// render textures, lines and particles. The fixture looks from (0, 0, -10) down +z with a
// perspective camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedDraws.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"

namespace engine {
namespace {

// A box of side `size` with a normal per face (clockwise front faces seen from outside).
std::unique_ptr<Mesh> MakeBox(float size, Color32 colour) {
    // Corners are not shared between faces, since each face needs its own normal for flat shading.
    // The six faces therefore give 24 vertices and 36 indices.
    auto mesh = std::make_unique<Mesh>();
    const float h = size * 0.5f;
    std::vector<Vector3> v, n;
    std::vector<int32_t> t;
    const Vector3 axes[3] = {Vector3::Right, Vector3::Up, Vector3::Forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // Axis 2 with sign -1 gives the normal (0, 0, -1), the face turned towards the
            // fixture's camera.
            const Vector3 normal = axes[axis] * sign;
            // Two axes across the face such that (u x w) points along the normal, as the engine winds.
            const Vector3 u = axes[(axis + 1) % 3];
            // Carrying the sign on w keeps Cross(u, w) equal to the normal on both sides of an
            // axis. For the -z face, u is (1, 0, 0) and w is (0, -1, 0), whose cross product is
            // (0, 0, -1). Without the sign, opposite faces would get the same winding and one of
            // them would be culled.
            const Vector3 w = axes[(axis + 2) % 3] * sign;
            // This is read before the four corners are pushed, so it is the index of the first of
            // them: 0 for the first face, 4 for the second, up to 20 for the last.
            const auto base = static_cast<int32_t>(v.size());
            const Vector3 centre = normal * h;
            v.push_back(centre - u * h - w * h);
            v.push_back(centre + u * h - w * h);
            v.push_back(centre - u * h + w * h);
            v.push_back(centre + u * h + w * h);
            n.insert(n.end(), 4, normal);
            // (b - a) x (c - a) must point along the normal: Cross(u, w)... pick the order that does.
            const Vector3 face = Vector3::Cross(v[base + 1] - v[base], v[base + 2] - v[base]);
            // For the -z face the corners run top left, top right, bottom left as seen from
            // outside, which is clockwise. The second triangle starts from the shared edge and
            // keeps the same direction, so both halves of the face survive culling.
            if (Vector3::Dot(face, normal) > 0)
                t.insert(t.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
            else
                t.insert(t.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
        }
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetColors(std::vector<Color32>(v.size(), colour));
    mesh->SetTriangles(t);
    mesh->RecalculateBounds();
    return mesh;
}

// Owns a window, a renderer and a runtime with one perspective camera. A test builds its scene
// with Drawn or Box, renders a frame with Draw and reads pixels by world position with At.
// Components receive bare mesh pointers, so `meshes` keeps those meshes alive for as long as the
// runtime may draw them.
class Windowed3D : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest still runs TearDown after a skip or a failed assertion here, so TearDown has
        // to cope with a runtime and a camera that are still null.
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(OpenTestWindow(window, renderer, &error)) << error;
        runtime = std::make_unique<Runtime>();
        GameObject* o = runtime->CreateGameObject("Camera");
        o->GetTransform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->SetFieldOfView(60);
    }
    void TearDown() override {
        // The runtime goes before the meshes because its components were given pointers to them.
        // The window closes last, when the scene is already gone.
        runtime.reset();
        meshes.clear();
        window.Close();
    }

    // Builds an object with a MeshFilter and a Renderer and takes over the mesh. An empty material
    // list is allowed and the mesh is still drawn, in its vertex colours. The returned object
    // belongs to the runtime and is there for later changes such as its layer or materials.
    GameObject* Drawn(const std::string& name, std::unique_ptr<Mesh> mesh, Vector3 position,
                      std::vector<Material*> materials = {}) {
        GameObject* o = runtime->CreateGameObject(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh.get());
        o->AddComponent<Renderer>()->SetSharedMaterials(materials);
        // The move comes after mesh.get() was handed to the filter, since the local pointer is
        // empty from here on. Growing the vector moves the owning pointers but not the meshes
        // themselves, so the filter's pointer stays valid.
        meshes.push_back(std::move(mesh));
        return o;
    }
    GameObject* Box(const std::string& name, Vector3 position, float size, Color32 colour) {
        return Drawn(name, MakeBox(size, colour), position);
    }

    // Advances the runtime by a thirtieth of a second, renders and returns the pixels, so two
    // calls in one test are two separate frames. Anything that must show in the result has to be
    // set up before the call.
    FramePixels Draw(const char* screenshot = nullptr) {
        runtime->Step(1.0 / 30);
        renderer.Render(*runtime);
        FramePixels frame;
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        // VELTRANIX_TEST_SHOTS names a folder to keep the frames in, for looking at them.
        const char* folder = std::getenv("VELTRANIX_TEST_SHOTS");
        // A frame is written when the test names a file and the folder variable is set. An
        // ordinary run leaves no files behind.
        if (screenshot && folder)
            PngWriter::Write(std::string(folder) + "/" + screenshot, frame.width, frame.height, frame.rgba);
        // Presenting comes after the read because the contents of an OpenGL back buffer are
        // undefined once it has been swapped.
        window.Present();
        return frame;
    }
    // The pixel showing the world point, through `through` (the fixture's camera by default).
    Rgb At(const FramePixels& f, Vector3 world, const Camera* through = nullptr) const {
        // The depth of the projected point is dropped, so At reads whatever is visible along that
        // line of sight. Asking for the centre of a box, as in {0, 0, 0}, returns the colour of
        // its front face. The fraction of a pixel is cut off by the cast.
        const Vector3 p = (through ? through : camera)->WorldToScreenPoint(world);
        return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Window window;
    GlRenderer renderer;
    std::unique_ptr<Runtime> runtime;
    // Addresses of these meshes are held by components in the runtime, so do not erase an entry
    // while its object can still be drawn.
    std::vector<std::unique_ptr<Mesh>> meshes;
    Camera* camera = nullptr;
};

// The main channel has a loose lower bound because lit faces are darker than their vertex colour,
// while the other two must stay close to zero. A point off the screen reads as {-1, -1, -1} and
// fails both this test and Bluish.
bool Reddish(Rgb c) { return c.r > 100 && c.g < 20 && c.b < 20; }
bool Bluish(Rgb c) { return c.b > 100 && c.r < 20 && c.g < 20; }

// The parameter is true when the near box is created first. Running both orders shows that the
// depth buffer decides what is visible and not the order of creation.
class Windowed3DOrder : public Windowed3D, public ::testing::WithParamInterface<bool> {};

TEST_P(Windowed3DOrder, ANearerBoxHidesAFartherOneWhicheverIsDrawnFirst) {
    const bool nearFirst = GetParam();
    auto makeNear = [&] { Box("Near", {0, 0, 0}, 2, {255, 0, 0, 255}); };
    // The far box spans x from -1 to 3 with its front at z = 2, so it overlaps the near box on
    // screen but also sticks out to the right of it.
    auto makeFar = [&] { Box("Far", {1, 0, 4}, 4, {0, 0, 255, 255}); };
    if (nearFirst) {
        makeNear();
        makeFar();
    } else {
        makeFar();
        makeNear();
    }
    const FramePixels f = Draw(nearFirst ? "vx-occlusion-near-first.png" : "vx-occlusion-far-first.png");
    // The line from the camera through (0.5, 0, -1) reaches z = 2 at x = 0.5 * 12 / 9, about 0.67,
    // which is inside the far box. Both boxes cover this pixel, so red here means that the nearer
    // one won.
    EXPECT_TRUE(Reddish(At(f, {0.5f, 0, -1}))) << "in front of the far box: " << At(f, {0.5f, 0, -1});
    EXPECT_TRUE(Reddish(At(f, {-0.5f, 0.5f, -1}))) << At(f, {-0.5f, 0.5f, -1});
    // The line to (2.5, 0, 2) crosses the plane of the near box's front at x = 2.5 * 9 / 12, about
    // 1.9. That is beyond its edge at 1, so nothing stands in front of the far box here.
    EXPECT_TRUE(Bluish(At(f, {2.5f, 0, 2}))) << "the far box beside the near one: " << At(f, {2.5f, 0, 2});
    EXPECT_EQ(At(f, {-4, 3, 0}), (Rgb{0, 0, 0}));
}
INSTANTIATE_TEST_SUITE_P(Windowed, Windowed3DOrder, ::testing::Bool());

TEST_F(Windowed3D, LitFacesShadeByTheLightAndLightsReplaceTheDefault) {
    // Seen from above and in front, so the top face shows too.
    camera->GetTransform().SetPosition({0, 6, -8});
    // From (0, 6, -8) the direction to the origin falls by about 37 degrees, so a pitch of 35 puts
    // the box near the middle of the picture.
    camera->GetTransform().SetEulerAngles({35, 0, 0});
    Box("Box", {0, 0, 0}, 3, {255, 255, 255, 255});
    FramePixels f = Draw("vx-lit-default.png");
    const Rgb front = At(f, {0, 0, -1.5f});
    const Rgb top = At(f, {0, 1.5f, 0});
    // The default light falls from above and in front: the top is brighter, but the front is lit.
    EXPECT_GT(top.r, front.r + 30) << top << " " << front;
    EXPECT_GT(front.r, 120);
    EXPECT_EQ(front.r, front.b) << "white light on a white box";

    // One light of our own, shining straight along +z (onto the front face), with a red ambient.
    GameObject* sun = runtime->CreateGameObject("Sun");
    // The light keeps its default type and the unrotated transform of its object, which is what
    // makes it shine along +z.
    sun->AddComponent<Light>()->SetColor(Color(0, 0, 1, 1));
    auto* ambient = runtime->CreateGameObject("Ambient")->AddComponent<Light>();
    ambient->SetType(LightType::Ambient);
    ambient->SetColor(Color(0.25f, 0, 0, 1));
    f = Draw();
    // The front normal points straight against the light, so blue arrives in full. The ambient
    // adds 0.25 * 255, about 64, of red. Green at zero shows that the white default light no
    // longer contributes.
    EXPECT_TRUE(Near(At(f, {0, 0, -1.5f}), {64, 0, 255}, 4)) << At(f, {0, 0, -1.5f});
    // The top's normal is at a right angle to the light direction, so its diffuse share is zero
    // and the ambient's 64 of red remains.
    EXPECT_TRUE(Near(At(f, {0, 1.5f, 0}), {64, 0, 0}, 4)) << "the top gets the ambient alone: " << At(f, {0, 1.5f, 0});
}

TEST_F(Windowed3D, BackFacesOfLitMeshesAreCulledButUnlitOnesShowBothSides) {
    // `facingCamera` flips the winding and the normals together. `withNormals` decides whether the
    // mesh is lit at all, which is the difference between the second and the third quad.
    auto quad = [](bool facingCamera, bool withNormals) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
        if (withNormals) mesh->SetNormals(std::vector<Vector3>(4, {0, 0, facingCamera ? -1.0f : 1.0f}));
        mesh->SetColors(std::vector<Color32>(4, {0, 255, 0, 255}));
        // Seen from the camera, 0, 2, 1 runs bottom left, top left, bottom right, which is
        // clockwise and therefore a front face. The other list runs the opposite way round.
        mesh->SetTriangles(facingCamera ? std::vector<int32_t>{0, 2, 1, 2, 3, 1}
                                        : std::vector<int32_t>{0, 1, 2, 2, 1, 3});
        mesh->RecalculateBounds();
        return mesh;
    };
    Drawn("Facing", quad(true, true), {-3, 0, 0});
    Drawn("Turned away", quad(false, true), {0, 0, 0});
    Drawn("Unlit turned away", quad(false, false), {3, 0, 0});
    const FramePixels f = Draw();
    EXPECT_GT(At(f, {-3, 0, 0}).g, 100);
    EXPECT_EQ(At(f, {0, 0, 0}), (Rgb{0, 0, 0}));
    // The exact vertex colour shows two things at once: the quad was not culled although it is
    // wound away from the camera, and no light scaled its green.
    EXPECT_EQ(At(f, {3, 0, 0}), (Rgb{0, 255, 0}));
}

TEST_F(Windowed3D, TheInterfaceCameraDrawsOverTheSceneAndBlendedGeometryHidesBehindIt) {
    Box("Box", {0, 0, 0}, 4, {255, 0, 0, 255});
    // Blended: a pane behind the box shows beside it only.
    auto pane = std::make_unique<Mesh>();
    pane->SetVertices({{-4, -1, 0}, {4, -1, 0}, {-4, 1, 0}, {4, 1, 0}});
    pane->SetColors(std::vector<Color32>(4, {0, 0, 255, 255}));
    pane->SetTriangles({0, 2, 1, 2, 3, 1});
    pane->RecalculateBounds();
    // The pane stands at z = 3, behind the box's back face at z = 2, and is wider than the box, so
    // its ends can be seen on both sides.
    Drawn("Pane", std::move(pane), {0, 0, 3});
    // The interface: an orthographic camera drawing after the scene camera, on its own layer.
    GameObject* ui = runtime->CreateGameObject("Interface camera");
    ui->GetTransform().SetPosition({0, 0, -100});
    auto* overlay = ui->AddComponent<Camera>();
    overlay->SetOrthographic(true);
    overlay->SetOrthographicSize(180);
    // The higher depth makes this camera draw after the scene camera. Its default clear flags wipe
    // the depth but keep the colours, so the badge at z = 0 can appear although the box's front at
    // z = -2 would otherwise hide it.
    overlay->SetDepth(1);
    overlay->SetCullingMask(1 << 5);
    // The two masks are complements, so each object is drawn by one camera. Without this line the
    // scene camera would draw the badge as well, as a 20 unit square across its view.
    camera->SetCullingMask(~(1 << 5));
    auto badge = std::make_unique<Mesh>();
    badge->SetVertices({{-10, -10, 0}, {10, -10, 0}, {-10, 10, 0}, {10, 10, 0}});
    badge->SetColors(std::vector<Color32>(4, {255, 255, 0, 255}));
    badge->SetTriangles({0, 2, 1, 2, 3, 1});
    badge->RecalculateBounds();
    Drawn("Badge", std::move(badge), {0, 0, 0})->SetLayer(5);

    const FramePixels f = Draw("vx-interface-over-3d.png");
    EXPECT_EQ(f.At(f.width / 2, f.height / 2), (Rgb{255, 255, 0})) << "the badge over the box";
    EXPECT_TRUE(Reddish(At(f, {1.5f, 1.5f, -2}))) << "the box hides the pane: " << At(f, {1.5f, 1.5f, -2});
    // The line to (3.6, 0, 3) passes the box's front plane at x = 3.6 * 8 / 13, about 2.2, just
    // outside its side at 2. The pane has no normals and full alpha, so its blue arrives exactly.
    EXPECT_EQ(At(f, {3.6f, 0, 3}), (Rgb{0, 0, 255})) << "the pane beside the box";
}

TEST_F(Windowed3D, MaterialSlotsDrawTheirSubMeshesAndExtraSlotsOverlayTheLast) {
    auto mesh = std::make_unique<Mesh>();
    // The two halves meet at x = 0 but repeat the vertices there, so each sub-mesh indexes its own
    // four: 0 to 3 on the left and 4 to 7 on the right.
    mesh->SetVertices({{-2, -1, 0}, {0, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0}, {2, -1, 0}, {0, 1, 0}, {2, 1, 0}});
    // White vertices leave the product of vertex and material colour equal to the material's,
    // which is why exact colours can be expected below.
    mesh->SetColors(std::vector<Color32>(8, {255, 255, 255, 255}));
    mesh->SetTriangles({0, 2, 1, 2, 3, 1}, 0);
    mesh->SetTriangles({4, 6, 5, 6, 7, 5}, 1);
    mesh->RecalculateBounds();
    Material red, blue, veil;
    red.SetColor("_Color", Color(1, 0, 0, 1));
    blue.SetColor("_Color", Color(0, 0, 1, 1));
    veil.SetColor("_Color", Color(1, 1, 1, 0.5f));
    GameObject* o = Drawn("Two halves", std::move(mesh), {0, 0, 0}, {&red, &blue});
    FramePixels f = Draw();
    EXPECT_EQ(At(f, {-1, 0, 0}), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(f, {1, 0, 0}), (Rgb{0, 0, 255}));
    EXPECT_EQ(renderer.GetDrawCount(), 2);

    // The mesh has two sub-meshes, so the third slot has none of its own and draws the right half
    // once more, on top of the blue. That is why the draw count rises to 3 while the left half
    // stays as it was.
    o->GetComponent<Renderer>()->SetSharedMaterials({&red, &blue, &veil});
    f = Draw();
    EXPECT_EQ(At(f, {-1, 0, 0}), (Rgb{255, 0, 0}));
    // Half of white over blue gives 0.5 * 255, about 128, in red and green, while blue stays at
    // 0.5 * 255 + 0.5 * 255 = 255.
    EXPECT_TRUE(Near(At(f, {1, 0, 0}), {128, 128, 255})) << "the veil over the blue half: " << At(f, {1, 0, 0});
    EXPECT_EQ(renderer.GetDrawCount(), 3);

    // A property block on the renderer wins over every slot's colour.
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 1));
    o->GetComponent<Renderer>()->SetPropertyBlock(block);
    f = Draw();
    EXPECT_EQ(At(f, {-1, 0, 0}), (Rgb{0, 255, 0}));
}

TEST_F(Windowed3D, RoomColoursFromPropertyBlocksTintLitMeshes) {
    Material interior;
    interior.SetName("PlayerShip01");
    GameObject* plain = Box("Plain", {-2.5f, 0, 0}, 2, {255, 255, 255, 255});
    // Both boxes share one material and stand mirrored about the view axis, so the property block
    // is what separates their colours. It belongs to the second renderer and leaves the material,
    // and with it the plain box, unchanged.
    plain->GetComponent<Renderer>()->SetSharedMaterial(&interior);
    GameObject* lit = Box("Alarm", {2.5f, 0, 0}, 2, {255, 255, 255, 255});
    lit->GetComponent<Renderer>()->SetSharedMaterial(&interior);
    MaterialPropertyBlock room;
    room.SetColor("_EmissionColorPRD", Color(0.5f, 0, 0, 1));
    room.SetColor("_ShadowColorPRD", Color(0, 0, 0, 1));
    lit->GetComponent<Renderer>()->SetPropertyBlock(room);
    const FramePixels f = Draw("vx-room-colours.png");
    const Rgb a = At(f, {-2.5f, 0, -1}), b = At(f, {2.5f, 0, -1});
    // A white box under white light has equal red and green. That makes it a neutral reference for
    // the two comparisons that follow.
    EXPECT_EQ(a.r, a.g) << a;
    EXPECT_GT(b.r, b.g + 100) << "red emission: " << b;
    EXPECT_LT(b.g, a.g) << "a black shadow colour darkens the side away from the light";
}

// A strip of three rows of vertices along +y hanging from two bones; the tip bone moves.
struct Rig {
    // The rig owns its mesh, whereas the transforms and the renderer belong to the runtime. The
    // renderer was given a bare pointer to the mesh, so keep the rig in scope for each Draw that
    // should show it.
    std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
    Transform* root = nullptr;
    Transform* tip = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
};

// Builds the body, a root bone at the origin and a tip bone one unit above it, then binds the
// strip to them in that pose. The returned pointers let a test move the bones afterwards.
Rig MakeRig(Runtime& runtime, int extraBones) {
    Rig rig;
    GameObject* body = runtime.CreateGameObject("Body");
    rig.root = &runtime.CreateGameObject("Root", nullptr, body)->GetTransform();
    rig.tip = &runtime.CreateGameObject("Tip", nullptr, &rig.root->GetGameObject())->GetTransform();
    rig.tip->SetLocalPosition({0, 1, 0});
    Mesh& m = *rig.mesh;
    m.SetVertices({{-0.5f, -1, 0}, {0.5f, -1, 0}, {-0.5f, 1, 0}, {0.5f, 1, 0}, {-0.5f, 3, 0}, {0.5f, 3, 0}});
    m.SetNormals(std::vector<Vector3>(6, {0, 0, -1}));
    m.SetColors(std::vector<Color32>(6, {255, 255, 255, 255}));
    m.SetTriangles({0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3});
    // The bones named by the weights sit after `extraBones` unused ones (a big rig goes to the CPU).
    const int rootIndex = extraBones, tipIndex = extraBones + 1;
    std::vector<BoneWeight> weights(6);
    // Each vertex follows a single bone at full weight. The row at y = -1 hangs on the root and
    // the rows at y = 1 and y = 3 on the tip, so the lower section is the one that stretches when
    // the tip moves.
    for (int v : {0, 1}) weights[v] = {{rootIndex, 0, 0, 0}, {1, 0, 0, 0}};
    for (int v : {2, 3}) weights[v] = {{tipIndex, 0, 0, 0}, {1, 0, 0, 0}};
    for (int v : {4, 5}) weights[v] = {{tipIndex, 0, 0, 0}, {1, 0, 0, 0}};
    m.SetBoneWeights(weights);
    // The unused entries point at the root so that each slot holds a real transform. Bones and
    // bind poses are matched by index and must have the same length.
    std::vector<Handle<Transform>> bones(static_cast<size_t>(extraBones), Handle<Transform>(rig.root));
    bones.push_back(rig.root);
    bones.push_back(rig.tip);
    // A bind pose takes a vertex into its bone's space, so these matrices must be read before a
    // bone is moved. The body stands at the origin, so the bone's inverse is enough. A tip vertex
    // at (0.5, 3, 0) becomes (0.5, 2, 0), and with the tip later at (3, 1, 0) it lands at (3.5, 3,
    // 0).
    std::vector<Matrix4x4> bind(bones.size(), rig.root->GetWorldToLocalMatrix());
    bind.back() = rig.tip->GetWorldToLocalMatrix();
    m.SetBindposes(bind);
    m.RecalculateBounds();
    rig.renderer = body->AddComponent<SkinnedMeshRenderer>();
    rig.renderer->SetSharedMesh(rig.mesh.get());
    rig.renderer->SetBones(bones);
    rig.renderer->SetRootBone(rig.root);
    return rig;
}

class Windowed3DSkinning : public Windowed3D, public ::testing::WithParamInterface<int> {};

TEST_P(Windowed3DSkinning, BonesMoveTheirVertices) {
    Rig rig = MakeRig(*runtime, GetParam());
    FramePixels f = Draw();
    // In the bound pose each bone's matrix cancels its bind pose, so the vertices stay where the
    // mesh has them.
    EXPECT_GT(At(f, {0, 2, 0}).r, 100) << "the bound pose: the strip reaches y = 3";
    EXPECT_EQ(At(f, {3, 2, 0}), (Rgb{0, 0, 0}));

    // The tip bone swings its rows 3 to the right; the root row stays.
    rig.tip->SetLocalPosition({3, 1, 0});
    f = Draw(GetParam() ? "vx-skinned-cpu.png" : "vx-skinned-gpu.png");
    EXPECT_GT(At(f, {3, 2, 0}).r, 100) << "the tip rows moved here";
    // The section between the two tip rows now spans x from 2.5 to 3.5, so nothing is left above
    // the root at this height.
    EXPECT_EQ(At(f, {0, 2.5f, 0}), (Rgb{0, 0, 0})) << "and left here";
    EXPECT_GT(At(f, {0, -0.8f, 0}).r, 100) << "the root row stays";
    // At y = 0, halfway between the fixed row and the moved one, the strip's centre has shifted by
    // half of 3, which is 1.5.
    EXPECT_GT(At(f, {1.5f, 0, 0}).r, 100) << "the strip between them is stretched";
}
// 0 extra bones: skinned on the GPU; 70: more than it takes, skinned on the CPU.
INSTANTIATE_TEST_SUITE_P(Windowed, Windowed3DSkinning, ::testing::Values(0, 70));

TEST_F(Windowed3D, ACameraDrawsIntoItsRenderTextureWhichMaterialsThenShow) {
    RenderTexture portrait(64, 32, 16);
    portrait.SetName("Portrait");
    GameObject* booth = runtime->CreateGameObject("Booth camera");
    // The booth stands 100 units to the side, and layer 6 keeps the two cameras' objects apart as
    // well: the booth sees the sitter alone, and the screen camera sees the frame but not the
    // sitter.
    booth->GetTransform().SetPosition({100, 0, -10});
    auto* boothCamera = booth->AddComponent<Camera>();
    boothCamera->SetTargetTexture(&portrait);
    boothCamera->SetClearFlags(CameraClearFlags::SolidColor);
    boothCamera->SetBackgroundColor(Color(0, 1, 0, 1));
    boothCamera->SetCullingMask(1 << 6);
    camera->SetCullingMask(~(1 << 6));
    EXPECT_FLOAT_EQ(boothCamera->GetPixelRect().width, 64.0f) << "measured in the texture";
    Box("Sitter", {100, 0, 0}, 4, {255, 0, 0, 255})->SetLayer(6);

    // A picture frame on the screen showing the texture.
    Material frame;
    frame.SetMainTexture(portrait.GetColorTexture());
    auto quad = std::make_unique<Mesh>();
    // The frame measures 8 by 4, the same 2 to 1 shape as the 64 by 32 texture, so the picture is
    // not distorted. It has no vertex colours, and the texture shows unchanged.
    quad->SetVertices({{-4, -2, 0}, {4, -2, 0}, {-4, 2, 0}, {4, 2, 0}});
    quad->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    quad->SetTriangles({0, 2, 1, 2, 3, 1});
    quad->RecalculateBounds();
    Drawn("Frame", std::move(quad), {0, 0, 0}, {&frame});

    const FramePixels f = Draw("vx-render-texture.png");
    std::vector<uint8_t> texels;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(renderer.ReadPixels(portrait, texels, w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    FramePixels inside{texels, w, h};
    EXPECT_TRUE(Reddish(inside.At(32, 16))) << inside.At(32, 16);
    EXPECT_EQ(inside.At(1, 1), (Rgb{0, 255, 0}));
    EXPECT_TRUE(Reddish(At(f, {0, 0, 0}))) << "the sitter in the frame: " << At(f, {0, 0, 0});
    // This point maps to u = 0.2 / 8 = 0.025 and v = 3.8 / 4 = 0.95, close to the picture's top
    // left corner and clear of the sitter in the middle.
    EXPECT_EQ(At(f, {-3.8f, 1.8f, 0}), (Rgb{0, 255, 0})) << "the booth's background in the corner";
    EXPECT_EQ(At(f, {100, 0, 0}), (Rgb{-1, -1, -1})) << "(off screen)";

    // Released, the texture is made again by the next frame that draws into it.
    portrait.Release();
    // The camera still targets the texture, so no call other than an ordinary frame is needed to
    // bring it back.
    Draw();
    EXPECT_TRUE(portrait.IsCreated());
    EXPECT_TRUE(renderer.ReadPixels(portrait, texels, w, h));
}

// An image effect that draws the picture through its material (nothing: passed on unchanged),
// logging its calls.
class LoggedEffect final : public CameraEffect {
public:
    void OnPreRender(Camera&) override { log->push_back(name + " pre"); }
    void OnPostRender(Camera&) override { log->push_back(name + " post"); }
    bool ProcessesImage() const override { return processes; }
    void OnRenderImage(Camera&, ImageEffectPass& pass) override {
        // `log` is used without a null check here and in the other callbacks, so set it right
        // after AddComponent and before the next Draw.
        log->push_back(name + " image");
        size = pass.GetSize();
        // Without a material nothing is drawn through the pass, which is how the "copy" effect
        // leaves the picture as it found it.
        if (material) pass.Blit(material);
    }
    std::string name;
    std::vector<std::string>* log = nullptr;
    const Material* material = nullptr;
    bool processes = true;
    Vector2Int size;
};

TEST_F(Windowed3D, ImageEffectsPassTheCamerasPictureThroughTheirMaterialsInTurn) {
    Box("Box", {0, 0, 0}, 4, {255, 0, 0, 255});
    // Clearing the depth alone is the default for a screen camera. The solid clear is needed for
    // the blue background to become part of the picture that the effects receive.
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    Shader tint;
    tint.SetProgramName("Tint");
    Material half;
    half.SetShader(&tint);
    half.SetColor("_Color", Color(0.5f, 1, 0.5f, 1));
    std::vector<std::string> log;
    auto effect = [&](const char* name, const Material* material, bool processes = true) {
        // The effects run in the order they are added to the camera's object, so the order of the
        // calls below fixes the order expected in the log.
        auto* e = camera->GetGameObject().AddComponent<LoggedEffect>();
        e->name = name;
        e->log = &log;
        e->material = material;
        e->processes = processes;
        return e;
    };
    LoggedEffect* first = effect("tint", &half);
    effect("copy", nullptr);
    // This one is told before and after the camera draws but does not process the image, so it
    // logs no image call. The next one is disabled and should log nothing.
    effect("watch", nullptr, false);
    effect("off", &half)->SetEnabled(false);

    // A program the renderer lacks copies: with every effect passing it on, the picture is as drawn.
    Shader unknown;
    unknown.SetProgramName("NoSuchProgram");
    half.SetShader(&unknown);
    const FramePixels plain = Draw();
    // The lit red is measured from a frame without a tint and not written down as a number, so the
    // later check does not depend on how the lighting shades the box.
    const Rgb box = At(plain, {0, 0, 0});
    EXPECT_TRUE(Reddish(box)) << box;
    EXPECT_EQ(plain.At(2, 2), (Rgb{0, 0, 255}));
    // The first frame logged its calls too. Without clearing, the exact comparison at the end
    // would see two frames.
    log.clear();

    half.SetShader(&tint);
    const FramePixels f = Draw("vx-image-effects.png");
    // The tint halves red. The added 1 rounds up, so a measured 201 gives 101, and the tolerance
    // of 2 absorbs rounding in the passes.
    EXPECT_TRUE(Near(At(f, {0, 0, 0}), Rgb{(box.r + 1) / 2, 0, 0}, 2)) << At(f, {0, 0, 0}) << " from " << box;
    EXPECT_TRUE(Near(f.At(2, 2), Rgb{0, 0, 128}, 1)) << "the background went through them too: " << f.At(2, 2);
    EXPECT_EQ(first->size, (Vector2Int{f.width, f.height}));
    // The phases are grouped by kind and not by effect: first each pre call, then the image
    // passes, then each post call, with the component order kept inside each group.
    EXPECT_EQ(log, (std::vector<std::string>{"tint pre", "copy pre", "watch pre", "tint image", "copy image",
                                             "tint post", "copy post", "watch post"}));
}

// The outline pass: flat clones drawn by a second camera into a texture, turned into a ring by
// the edge program, laid over the main picture by the overlay program.
TEST_F(Windowed3D, TheEdgeProgramRingsWhatTheOutlineCameraSawAndTheOverlayLaysItOverTheScene) {
    const Vector2Int screen = Screen::GetSize();
    // The texture has the size of the screen, so one texel of the outline picture covers one pixel
    // of the main one and the ring's width can be checked in pixels.
    RenderTexture outlines(screen.x, screen.y, 24);
    GameObject* o = runtime->CreateGameObject("Outline camera");
    o->GetTransform().SetPosition({0, 0, -10});
    auto* outlineCamera = o->AddComponent<Camera>();
    // Position and field of view equal those of the main camera. The clone must project onto the
    // same pixels as the box, or the ring would not fit around it.
    outlineCamera->SetFieldOfView(60);
    outlineCamera->SetTargetTexture(&outlines);
    outlineCamera->SetClearFlags(CameraClearFlags::SolidColor);
    // The alpha of zero matters: the composite lays this texture over the scene by its alpha, so
    // untouched areas have to stay transparent.
    outlineCamera->SetBackgroundColor(Color(0, 0, 0, 0));
    outlineCamera->SetCullingMask(1 << 7);
    camera->SetCullingMask(~(1 << 7));
    Shader flat, edge, overlay;
    flat.SetProgramName("Flat");
    edge.SetProgramName("OutlineEdge");
    overlay.SetProgramName("OverlayComposite");
    Material clone, edges, combine;
    clone.SetShader(&flat);
    clone.SetColor("_Color", Color(0, 1, 0, 1));
    edges.SetShader(&edge);
    // One step is one pixel in each direction, for instance 1 / 640 on a screen 640 wide. The
    // program takes two such steps, which gives the two pixel ring checked below.
    edges.SetVector("_UVStepWidth",
                    Vector4(1.0f / static_cast<float>(screen.x), 1.0f / static_cast<float>(screen.y), 0, 0));
    combine.SetShader(&overlay);
    combine.SetTexture("_OverlayTex", outlines.GetColorTexture());
    // This effect sits on the outline camera's object, so the ring is made on the way into the
    // texture. The composite sits on the main camera's object and reads that finished texture.
    auto* ring = o->AddComponent<LoggedEffect>();
    std::vector<std::string> log;
    // The entries are not checked in this test, but the effect writes to its log in each callback
    // and needs a list to write to.
    ring->log = &log;
    ring->material = &edges;
    auto* composite = camera->GetGameObject().AddComponent<LoggedEffect>();
    composite->log = &log;
    composite->material = &combine;

    Box("Box", {0, 0, 0}, 4, {255, 0, 0, 255});
    GameObject* copy = Box("Clone", {0, 0, 0}, 4, {255, 255, 255, 255});
    copy->SetLayer(7);
    copy->GetComponent<Renderer>()->SetSharedMaterial(&clone);
    const FramePixels f = Draw("vx-outline-pass.png");
    // The box's left edge on screen, along its middle row.
    const Vector3 left = camera->WorldToScreenPoint({-2, 0, -2});
    const int y = static_cast<int>(left.y);
    int edgeX = -1;
    // Walks from the left border to the first red pixel in the row and stops there. If the box is
    // missing, edgeX stays at -1 and the assertion ends the test before it is used to read pixels.
    for (int x = 0; x < f.width / 2 && edgeX < 0; ++x)
        if (Reddish(f.At(x, y))) edgeX = x;
    // More than 3 also keeps edgeX - 4, the leftmost pixel read below, inside the picture.
    ASSERT_GT(edgeX, 3) << "the box shows";
    EXPECT_EQ(f.At(edgeX - 1, y), (Rgb{0, 255, 0})) << "ring just outside";
    EXPECT_EQ(f.At(edgeX - 2, y), (Rgb{0, 255, 0}));
    EXPECT_EQ(f.At(edgeX - 4, y), (Rgb{0, 0, 0})) << "two steps wide";
    EXPECT_TRUE(Reddish(f.At(edgeX + 2, y))) << "the box itself is not covered";
    EXPECT_TRUE(Reddish(At(f, {0, 0, 0})));

    copy->SetActive(false);
    const FramePixels none = Draw();
    // The box has not moved, so the old edge position still marks where the ring was.
    EXPECT_EQ(none.At(edgeX - 1, y), (Rgb{0, 0, 0})) << "no clone, no ring";
}

// A slanted edge drawn into two textures, with and without anti-aliasing: only the multisampled
// one has pixels between the shape's colour and the background, and those lie along the edge. A
// texture asking for its pixels gets the resolved picture.
TEST_F(Windowed3D, AntiAliasedRenderTexturesBlendSlantedEdgesAndPlainOnesDoNot) {
    RenderTexture plain(64, 64, 16), smooth(64, 64, 16);
    smooth.SetAntiAliasing(8);
    EXPECT_EQ(smooth.GetAntiAliasing(), 8);
    // The request has to come before the frame is drawn, since the pixels are read back when the
    // camera finishes.
    smooth.RequestReadPixels();
    // Makes a camera and the same triangle around a given x. The booths share a layer, so the 100
    // units between them are what keeps each triangle out of the other camera's view.
    auto shoot = [&](RenderTexture& into, float x) {
        GameObject* o = runtime->CreateGameObject("Booth camera");
        o->GetTransform().SetPosition({x, 0, -10});
        auto* c = o->AddComponent<Camera>();
        c->SetTargetTexture(&into);
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(Color(0, 0, 0, 1));
        // An unlit triangle with a long slanted side across the picture.
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices({{-4, -4, 0}, {-4, 4, 0}, {4, -2, 0}});
        mesh->SetColors(std::vector<Color32>(3, {255, 255, 255, 255}));
        mesh->SetTriangles({0, 1, 2});
        mesh->RecalculateBounds();
        Drawn("Slant", std::move(mesh), {x, 0, 0});
    };
    shoot(plain, 100);
    shoot(smooth, 200);
    // The textures are drawn for their own cameras, so the frame needs no camera on the screen.
    camera->SetEnabled(false);
    Draw();

    auto read = [&](const RenderTexture& t) {
        FramePixels p;
        EXPECT_TRUE(renderer.ReadPixels(t, p.rgba, p.width, p.height));
        return p;
    };
    auto between = [](const FramePixels& p) {
        int count = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int v = p.At(x, y).r;
                // The triangle is unlit white on black, so a value well away from both 0 and 255
                // can only come from a pixel blended along the edge.
                if (v > 8 && v < 247) ++count;
            }
        return count;
    };
    const FramePixels a = read(plain), b = read(smooth);
    const int white = a.CountDifferent(0, 0, a.width, a.height, {0, 0, 0});
    EXPECT_GT(white, 600) << "the triangle shows";
    // Without multisampling a pixel is either covered or not, so not a single grey one is allowed.
    EXPECT_EQ(between(a), 0);
    EXPECT_GT(between(b), 30) << "blended pixels along the slanted side";
    EXPECT_NEAR(b.CountDifferent(0, 0, b.width, b.height, {0, 0, 0}, 127), white, 40) << "the same shape";

    const std::vector<uint8_t>* kept = smooth.GetReadPixels();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, b.rgba);
    // A request is good for one frame and has to be made again for the next picture. The pixels
    // already kept stay available.
    EXPECT_FALSE(smooth.IsReadPixelsRequested());
    EXPECT_EQ(plain.GetReadPixels(), nullptr) << "nobody asked";
}

TEST_F(Windowed3D, ARenderTextureTheDeviceCannotTakeIsReportedOnceAndTheScreenStillDraws) {
    // A width of 1 << 20 is 1048576 texels, chosen to be more than the device accepts.
    RenderTexture huge(1 << 20, 4, 0);
    huge.SetName("Huge");
    GameObject* o = runtime->CreateGameObject("Camera into it");
    auto* into = o->AddComponent<Camera>();
    into->SetTargetTexture(&huge);
    Box("Box", {0, 0, 0}, 2, {255, 0, 0, 255});
    LogCapture log;
    Draw();
    // A second frame tries the same texture again, so the count of one error shows that the
    // failure is remembered and not logged on each frame.
    const FramePixels f = Draw();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Huge\""));
    EXPECT_TRUE(Reddish(At(f, {0, 0, -1})));
    std::vector<uint8_t> texels;
    int32_t w = 0, h = 0;
    EXPECT_FALSE(renderer.ReadPixels(huge, texels, w, h));
}

class Particles final : public Component, public ParticleDrawSource {
public:
    std::vector<DrawParticle> particles;
    // The assignment replaces whatever the caller's vector held. An empty list therefore leads to
    // no draw at all, as the end of the next test shows.
    void GetDrawParticles(std::vector<DrawParticle>& out) const override { out = particles; }
};

TEST_F(Windowed3D, LinesAndParticlesFaceTheCamera) {
    auto* beam = runtime->CreateGameObject("Beam")->AddComponent<LineRenderer>();
    beam->SetPositionCount(2);
    beam->SetPosition(0, {-4, -2, 0});
    beam->SetPosition(1, {4, -2, 0});
    beam->SetWidth(0.5f);
    beam->SetStartColor(Color(0, 1, 0, 1));
    beam->SetEndColor(Color(0, 0, 1, 1));

    GameObject* spray = runtime->CreateGameObject("Spray");
    auto* source = spray->AddComponent<Particles>();
    // The renderer is given no pointer to the particles. The two work together by sitting on the
    // same object.
    spray->AddComponent<ParticleSystemRenderer>();
    source->particles = {{{-2, 2, 0}, 1.0f, 0.0f, Color(1, 0, 0, 1)}, {{2, 2, 0}, 1.0f, 45.0f, Color(1, 1, 0, 0.5f)}};

    // Seen from the side the strip still shows its width.
    const FramePixels f = Draw("vx-lines-particles.png");
    const Rgb start = At(f, {-3.8f, -2, 0}), end = At(f, {3.8f, -2, 0});
    // At x = -3.8 the line is 0.2 / 8 = 2.5 percent of the way to its blue end, so green is still
    // about 249.
    EXPECT_GT(start.g, 200);
    EXPECT_GT(end.b, 200);
    EXPECT_EQ(At(f, {0, -2.4f, 0}), (Rgb{0, 0, 0})) << "half a width below the line";
    EXPECT_EQ(At(f, {-2, 2, 0}), (Rgb{255, 0, 0}));
    // Yellow at half alpha over black gives 0.5 * 255, about 128, in red and green.
    EXPECT_TRUE(Near(At(f, {2, 2, 0}), {128, 128, 0})) << At(f, {2, 2, 0});
    // The point lies 0.45 from the centre on both axes, inside an upright square with a half side
    // of 0.5. Turned by 45 degrees the square reaches as far as |x| + |y| = 0.71, and 0.9 is
    // beyond that.
    EXPECT_EQ(At(f, {2.45f, 2.45f, 0}), (Rgb{0, 0, 0})) << "the turned square misses its corner";
    // The line is one draw and both particles together are the other.
    EXPECT_EQ(renderer.GetDrawCount(), 2);

    source->particles.clear();
    Draw();
    EXPECT_EQ(renderer.GetDrawCount(), 1);
}

// A texture of its own pixels: `left` on the left half, `right` on the right.
std::unique_ptr<Texture> TwoColours(Rgb left, Rgb right) {
    auto texture = std::make_unique<Texture>();
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Rgb c = x < 2 ? left : right;
            pixels.insert(pixels.end(),
                          {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), 255});
        }
    // An EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(texture->SetPixels(4, 4, pixels));
    return texture;
}

TEST_F(Windowed3D, CharacterTexturesArePickedPerVertexAndTheFaceSheetsShiftByTheirOffsets) {
    const auto skin = TwoColours({255, 0, 0}, {255, 0, 0});
    const auto eyes = TwoColours({0, 255, 0}, {0, 0, 255});
    Material body;
    body.SetTexture("_Tex1", skin.get());
    body.SetTexture("_Tex2", eyes.get());
    // Two squares: the left one skin (slot 1), the right one eyes (slot 2) showing the sheet's
    // left half until the offset moves it.
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices({{-3, -1, 0}, {-1, -1, 0}, {-3, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {3, -1, 0}, {1, 1, 0}, {3, 1, 0}});
    mesh->SetUV({{0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}, {0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}});
    // The first component of the second texture coordinate names the slot. All four corners of a
    // square carry the same number, so it stays constant across the square.
    mesh->SetUV2({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}});
    mesh->SetTriangles({0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5});
    mesh->RecalculateBounds();
    Drawn("Face", std::move(mesh), {0, 0, 0}, {&body});
    FramePixels f = Draw();
    EXPECT_EQ(At(f, {-2, 0, 0}), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(f, {2, 0, 0}), (Rgb{0, 255, 0}));
    // The right square's centre samples u = 0.25, which is green. Adding 0.5 gives 0.75, in the
    // blue half. This offset belongs to the second slot, although its name ends in 1.
    body.SetVector("_UVOffset1", Vector4(0.5f, 0, 0, 0));
    f = Draw();
    EXPECT_EQ(At(f, {2, 0, 0}), (Rgb{0, 0, 255})) << "eyes moved to the next cell";
    EXPECT_EQ(At(f, {-2, 0, 0}), (Rgb{255, 0, 0})) << "the skin does not move";
    // New pixels of a texture reach the screen.
    EXPECT_TRUE(skin->SetPixels(1, 1, {255, 255, 0, 255}));
    f = Draw();
    EXPECT_EQ(At(f, {-2, 0, 0}), (Rgb{255, 255, 0}));
}

TEST_F(Windowed3D, AColourMixPaintsAMaskTexturesChannelsInItsThreeColours) {
    // Left half the first channel, right half the second and third at half strength each.
    const auto mask = TwoColours({255, 0, 0}, {0, 128, 128});
    Shader mix;
    mix.SetProgramName("ColourMix");
    Material livery;
    livery.SetMainTexture(mask.get());
    livery.SetShader(&mix);
    // The three colours are deliberately not those of the channels they replace. A mask shown
    // unmixed, or channels paired with the wrong colours, would give a different result.
    livery.SetColor("_Color1", Color(0, 0, 1, 1));
    livery.SetColor("_Color2", Color(1, 0, 0, 1));
    livery.SetColor("_Color3", Color(0, 1, 0, 1));
    auto quad = std::make_unique<Mesh>();
    quad->SetVertices({{-3, -1, 0}, {3, -1, 0}, {-3, 1, 0}, {3, 1, 0}});
    quad->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    quad->SetTriangles({0, 2, 1, 2, 3, 1});
    quad->RecalculateBounds();
    Drawn("Livery", std::move(quad), {0, 0, 0}, {&livery});
    FramePixels f = Draw();
    EXPECT_EQ(At(f, {-2, 0, 0}), (Rgb{0, 0, 255}));
    const Rgb right = At(f, {2, 0, 0});
    // The mask holds (0, 128, 128) here, so the result is half of the second colour, red, plus
    // half of the third, green: about (128, 128, 0).
    EXPECT_NEAR(right.r, 128, 2);
    EXPECT_NEAR(right.g, 128, 2);
    EXPECT_EQ(right.b, 0);
    // Without the program the same material shows the mask itself.
    livery.SetShader(nullptr);
    f = Draw();
    EXPECT_EQ(At(f, {-2, 0, 0}), (Rgb{255, 0, 0}));
}

}  // namespace
// Draw is not used here because it steps the runtime before rendering, and the instanced calls
// must be made between the step and the render.
TEST_F(Windowed3D, AnInstancedCallDrawsItsMeshAtEveryMatrixOnTheCamerasLayers) {
    std::unique_ptr<Mesh> box = MakeBox(1, {255, 0, 0, 255});
    const std::vector<Matrix4x4> at = {Matrix4x4::TRS({-3, 0, 0}, Quaternion::Identity, {1, 1, 1}),
                                       Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 45, 0), {2, 2, 2}),
                                       Matrix4x4::TRS({3, 1, 0}, Quaternion::Identity, {1, 1, 1})};
    runtime->Step(1.0 / 30);  // the calls belong to the frame they are made in
    InstancedDraws& draws = InstancedDraws::Of(*runtime);
    // The mesh and the matrices stay in scope until Render has run. The material is null, so the
    // boxes show their red vertex colour.
    draws.DrawMeshInstanced(box.get(), 0, nullptr, at.data(), at.size(), MaterialPropertyBlock{}, 0);
    draws.DrawMeshInstanced(box.get(), 0, nullptr, at.data(), at.size(), MaterialPropertyBlock{}, 5);  // not seen
    camera->SetCullingMask(1 << 0);
    renderer.Render(*runtime);
    FramePixels f;
    ASSERT_TRUE(renderer.ReadPixels(f.rgba, f.width, f.height));
    window.Present();
    // The points lie just in front of the three boxes. The middle box is turned by 45 degrees, so
    // its visible faces meet the light at an angle, and the bound of 60 is lower than elsewhere to
    // allow for that.
    for (const Vector3 p : {Vector3{-3, 0, -0.6f}, Vector3{0, 0, -1.2f}, Vector3{3, 1, -0.6f}})
        EXPECT_GT(At(f, p).r, 60) << p.x << " " << p.y;
    EXPECT_EQ(At(f, {-1.5f, 2.5f, 0}), (Rgb{0, 0, 0}));
    // The third box reaches from y = 0.5 to 1.5. Had its translation in y been lost, it would
    // still not reach down here, but a box placed at the mirrored height would.
    EXPECT_EQ(At(f, {3, -1, 0}), (Rgb{0, 0, 0})) << "the third instance stands higher";
}

}  // namespace engine
