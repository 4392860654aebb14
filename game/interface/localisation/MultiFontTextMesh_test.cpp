/*
 * Exercises the multi-font text mesh in a small test world and reads back its geometry, flags and
 * materials. A test usually gets a mesh from MakeMesh, changes it through setters, then calls
 * Frame so that the queued commit runs; the setters only queue work, so most expectations come
 * after a Frame. The refreshes counter, fed by OnRefresh, tells how many rebuilds took place.
 * Geometry is read by quad, four vertices to a character, so quad n starts at vertex 4n.
 */
#include "game/interface/localisation/MultiFontTextMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/sprites/SpriteCamera.h"
#include "engine/text/Font.h"
#include "game/interface/layout/LayoutController.h"
#include "game/interface/testing/LocalisationTestWorld.h"
#include "game/interface/localisation/TextSetterLanguageTextControlPrompts.h"

namespace {

class MultiFontTextMeshTest : public ::testing::Test {
protected:
    // A text mesh on an object with a renderer, created with the group as a scene would set it.
    MultiFontTextMesh* MakeMesh(FontGroup* group, const std::string& editorText = "start") {
        // Text and group are set inside the batch, so both are in place when it ends. The step
        // that follows lets the first build happen, and subscribing only after it keeps that build
        // out of refreshes, which therefore still reads 0 when the test body takes over.
        world.runtime.BeginCreationBatch();
        engine::GameObject* object = world.runtime.CreateGameObject("Text");
        object->AddComponent<engine::Renderer>();
        auto* mesh = object->AddComponent<MultiFontTextMesh>();
        mesh->SetEditorText(editorText);
        mesh->SetFont(group);
        world.runtime.EndCreationBatch();
        world.runtime.Step(1.0 / 30);
        mesh->OnRefresh.Subscribe([this] { ++refreshes; });
        return mesh;
    }
    void Frame() { world.runtime.Step(1.0 / 30); }

    LocalisationTestWorld world;
    int refreshes = 0;
};

TEST_F(MultiFontTextMeshTest, ItBuildsAtCreationWithTheGroupsSharedMaterial) {
    MultiFontTextMesh* text = MakeMesh(&world.group, "ab");
    engine::Mesh* mesh = text->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsDynamic());
    EXPECT_TRUE(mesh->IsDontSave());
    EXPECT_EQ(text->GetGameObject().GetComponent<engine::MeshFilter>()->GetSharedMesh(), mesh);
    // The arrays are sized by maxChars, 16 by default, and not by the text: 16 x 4 = 64 vertices
    // and 16 x 6 = 96 indices, although only the 2 characters of "ab" are drawn.
    EXPECT_EQ(mesh->GetVertices().size(), 64u) << "16 quads";
    EXPECT_EQ(mesh->GetTriangles().size(), 96u);
    EXPECT_EQ(text->GetDrawnCount(), 2);
    EXPECT_EQ(text->GetGameObject().GetComponent<engine::Renderer>()->GetSharedMaterial(), &world.material);
    EXPECT_EQ(text->GetUpdateFlags(), MultiFontTextMesh::UpdateNone);
}

TEST_F(MultiFontTextMeshTest, ChangesInOneFrameCommitOnceAndTheSameTextQueuesNothing) {
    MultiFontTextMesh* text = MakeMesh(&world.group);
    auto shown = ProcessedString::Make(u"abc", 0);
    text->SetText(shown);
    text->SetText(shown);
    text->SetColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(refreshes, 0) << "nothing before the frame's commit";
    // Two text calls and a colour change are pending here, and they must share a single commit.
    Frame();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(text->GetDrawnCount(), 3);
    EXPECT_EQ(text->GetColors()[0], engine::Color32(255, 0, 0, 255));

    text->SetText(shown);
    Frame();
    EXPECT_EQ(refreshes, 1) << "the object already shown, unedited";
    // The pointer stays the same while the contents change, so comparing pointers alone would miss
    // this edit; the mesh also has to notice that the text was edited since it was taken.
    shown->ReplaceTextSimpleOnly(u"abcd");
    text->SetText(shown);
    Frame();
    EXPECT_EQ(refreshes, 2) << "an in-place edit is a change";
    EXPECT_EQ(text->GetDrawnCount(), 4);
    Frame();
    EXPECT_EQ(refreshes, 2);
}

TEST_F(MultiFontTextMeshTest, ANullTextLogsAndShowsTheEmptyText) {
    MultiFontTextMesh* text = MakeMesh(&world.group, "abc");
    engine::LogCapture log;
    // The second null logs as well, so the error belongs to each call and not just to a change of
    // the shown text.
    text->SetText(nullptr);
    text->SetText(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attempting to set null value to text mesh"));
    Frame();
    EXPECT_EQ(text->GetBasicString(), u"");
    EXPECT_EQ(text->GetDrawnCount(), 0);
}

TEST_F(MultiFontTextMeshTest, MaxCharsBoundsTheQuads) {
    MultiFontTextMesh* text = MakeMesh(&world.group);
    // Twenty characters meet the default 16 quads: the last four count towards the total but are
    // not drawn. Raising the limit to 24 grows the array to 24 x 4 = 96 vertices, and all 20
    // characters fit.
    text->SetText(ProcessedString::Make(u"abcdefghijklmnopqrst", 0));
    Frame();
    EXPECT_EQ(text->GetDrawnCount(), 16);
    EXPECT_EQ(text->NumTotalCharacters(), 20);
    EXPECT_EQ(text->NumDrawnCharacters(), 16);
    text->SetMaxChars(24);
    Frame();
    EXPECT_EQ(text->GetMesh()->GetVertices().size(), 96u);
    EXPECT_EQ(text->GetDrawnCount(), 20);
}

TEST_F(MultiFontTextMeshTest, WrappingBreaksAtTheLastSpaceAndDropsIt) {
    MultiFontTextMesh* text = MakeMesh(&world.group);
    text->SetAnchor(0);
    text->SetFormatting(true);
    text->SetWordWrapWidth(55);
    text->SetText(ProcessedString::Make(u"ab cd ef", 0));
    Frame();
    // Each character is 10 wide, so "ab cd" takes 50 of the 55 units and the next characters no
    // longer fit. The break falls on the second space, which loses its quad: 8 characters give 7
    // quads.
    EXPECT_EQ(text->FormattedText().m_linebreaks->size(), 1u);
    EXPECT_EQ(text->GetDrawnCount(), 7);
    // The first space keeps its quad, so a, b, space, c and d are quads 0 to 4 and e is quad 5,
    // starting at vertex 20.
    EXPECT_EQ(text->GetVertices()[20], engine::Vector3(0, -24 + 2 + 8, 0)) << "e starts the second line";
    engine::Bounds bounds = text->GetEstimatedMeshBoundsForString(text->FormattedText());
    // The width is that of the longer line, 5 x 10 = 50, without the dropped space; the height is
    // two lines of 12.
    EXPECT_EQ(bounds.Size(), engine::Vector3(50, 24, 0));
}

TEST_F(MultiFontTextMeshTest, EditorTextSetsSlotsAndAllCapsDrawsTheUpperCaseCopy) {
    MultiFontTextMesh* text = MakeMesh(&world.group);
    // Slot 0 applies to a, slot 1 to the kana and slot 4 to U+E000, written here as its three
    // UTF-8 bytes. The markers take no quad, so the three characters start at vertices 0, 4 and 8,
    // and uv2 carries the slot number in both components.
    text->SetEditorText("a^1あ^4\xee\x80\x80");
    Frame();
    EXPECT_EQ(text->GetBasicString(), u"aあ\uE000");
    EXPECT_EQ(text->GetUV2()[4], engine::Vector2(1, 1));
    EXPECT_EQ(text->GetUV2()[8], engine::Vector2(4, 4));
    EXPECT_EQ(text->GetEditorText(), "a^1あ^4\xee\x80\x80");

    text->SetText(ProcessedString::Make(u"ab", 0));
    text->SetAllCaps(true);
    Frame();
    // The text still holds a lower-case a; the quad takes its texture coordinates from the glyph
    // of A.
    EXPECT_EQ(text->GetUVs()[0], world.latin->FindGlyph(u'A')->uv0);
}

TEST_F(MultiFontTextMeshTest, AFamilyChangeRebuildsEveryLiveMeshAtOnceWithItsFonts) {
    auto steam = LocalisationTestWorld::MakeFont(u"\uE000");
    auto xbox = LocalisationTestWorld::MakeFont(u"\uE000");
    xbox->SetGlyph(u'\uE000', engine::FontGlyph{{0, 8}, {8, -2}, {0.5f, 0.5f}, {0.6f, 0.4f}, 20.0f, false});
    FontGroup group;
    engine::Material material;
    group.SetMaterialBase(&material);
    FontGroup::FontChoice text;
    text.m_fontDefault = world.latin.get();
    FontGroup::FontChoice icons;
    icons.m_fontSteamButtons = steam.get();
    icons.m_fontXboxButtons = xbox.get();
    // The icon fonts sit at index 4, which is the slot that "^4" selects and the one behind the
    // "_Font4" texture checked below.
    group.SetFonts({text, {}, {}, {}, icons});

    // The literal is split because a is a hex digit: joined to the previous piece, it would be
    // read as part of the \x80 escape.
    MultiFontTextMesh* first = MakeMesh(&group,
                                        "^4\xee\x80\x80"
                                        "a");
    MultiFontTextMesh* second = MakeMesh(&group,
                                         "^4\xee\x80\x80"
                                         "a");
    // Vertex 4 opens the second quad, so its x shows the advance of the icon before it: 10 with
    // the Steam font, 20 with the Xbox one.
    EXPECT_EQ(first->GetVertices()[4].x, 10.0f);
    FontPromptFamily::Set(2);
    for (MultiFontTextMesh* mesh : {first, second}) {
        EXPECT_EQ(mesh->GetVertices()[4].x, 20.0f) << "rebuilt with the wider Xbox glyph, before any frame";
        EXPECT_EQ(mesh->GetUVs()[0], engine::Vector2(0.5f, 0.5f));
    }
    EXPECT_EQ(material.GetTexture(engine::Material::PropertyToID("_Font4")), xbox->GetAtlasTexture());
    // The first mesh is gone before the next family change, so its subscription must have ended
    // with it; only the second mesh is left to rebuild.
    world.runtime.DestroyImmediate(&first->GetGameObject());
    FontPromptFamily::Set(0);
    EXPECT_EQ(second->GetVertices()[4].x, 10.0f);
}

TEST_F(MultiFontTextMeshTest, DestroyingTheComponentDestroysItsMesh) {
    MultiFontTextMesh* text = MakeMesh(&world.group);
    // The handle does not keep the mesh alive and turns false once it is destroyed. Asserting that
    // it starts out true keeps the final check from passing on a mesh that was never built.
    engine::Handle<engine::Mesh> mesh(text->GetMesh());
    ASSERT_TRUE(mesh);
    world.runtime.DestroyImmediate(&text->GetGameObject());
    EXPECT_FALSE(mesh) << "destroyed with the component";
}

TEST_F(MultiFontTextMeshTest, WithoutAFontGroupNothingIsBuiltUntilItGetsOne) {
    world.runtime.BeginCreationBatch();
    auto* text = world.runtime.CreateGameObject("Bare")->AddComponent<MultiFontTextMesh>();
    world.runtime.EndCreationBatch();
    text->SetText(ProcessedString::Make(u"abc", 0));
    text->OnRefresh.Subscribe([this] { ++refreshes; });
    Frame();
    EXPECT_EQ(text->GetMesh(), nullptr);
    EXPECT_EQ(refreshes, 0);
    // The flags stay set after a commit that could not build, so the pending text is not lost and
    // SetFont is enough to get "abc" drawn later.
    EXPECT_NE(text->GetUpdateFlags(), MultiFontTextMesh::UpdateNone);
    text->SetFont(&world.group);
    Frame();
    EXPECT_NE(text->GetMesh(), nullptr) << "queued again once it has fonts";
    EXPECT_EQ(text->GetDrawnCount(), 3);
    EXPECT_EQ(refreshes, 1);
}

// A replacement shader goes on the renderer's own copy of the group's material; the shared one
// stays as it is.
TEST_F(MultiFontTextMeshTest, AReplacementShaderGoesOnTheRenderersOwnMaterial) {
    MultiFontTextMesh* text = MakeMesh(&world.group, "ab");
    engine::Renderer* renderer = text->CachedRenderer();
    engine::Shader outline;
    outline.SetProgramName("TextOutline");
    text->ReplaceShader(&outline);
    ASSERT_TRUE(renderer->HasMaterialInstance());
    EXPECT_EQ(renderer->GetMaterial()->GetShader(), &outline);
    // The shared material was never given a shader, so null here means that the replacement did
    // not reach it.
    EXPECT_EQ(world.group.GetSharedMaterial()->GetShader(), nullptr);
    text->RefreshForNewController();
    EXPECT_EQ(renderer->GetMaterial()->GetShader(), &outline) << "kept through a family change";
}

// One texel of the first font per screen pixel, through the layer's toolkit camera, keeping the
// sign of each axis.
TEST_F(MultiFontTextMeshTest, PixelPerfectScaleMakesATexelOneScreenPixel) {
    engine::Screen::ResetToHeadless();
    MultiFontTextMesh* text = MakeMesh(&world.group, "ab");
    text->SetScale({-3, 2, 1});
    text->MakePixelPerfect();
    // Without a camera the size becomes 1 whatever it was before, and only the sign survives: -3
    // turns into -1.
    EXPECT_EQ(text->GetTotalScale().x, -1.0f) << "no camera: 1";

    world.runtime.BeginCreationBatch();
    engine::GameObject* cameraObject = world.runtime.CreateGameObject("UICamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height, so the view spans 2160 units over 1080
    // pixels.
    camera->SetOrthographicSize(1080.0f);  // two world units per pixel of the 1080 high screen
    // All layers are in the mask, so the camera covers the text object's layer whichever it is.
    camera->SetCullingMask(~0);
    cameraObject->AddComponent<engine::SpriteCamera>();
    world.runtime.EndCreationBatch();
    text->MakePixelPerfect();
    // A font without a texel size counts as 1. With a texel of 1 the scale becomes -2 and 2, the
    // two units that a pixel covers.
    const float texel = world.latin->GetTexelSize().y > 0.0f ? world.latin->GetTexelSize().y : 1.0f;
    EXPECT_FLOAT_EQ(text->GetTotalScale().x, -2.0f / texel);
    EXPECT_FLOAT_EQ(text->GetTotalScale().y, 2.0f / texel);
}

// Counts the re-flow requests and moves nothing, so a test can compare the count before and after
// a rebuild.
class RecordingLayout : public LayoutController {
public:
    void RepositionChildren() override { ++repositions; }
    int repositions = 0;
};

// The prompt text's grid re-flows on each rebuild of the text mesh while enabled, never after.
TEST_F(MultiFontTextMeshTest, AControlPromptTextReflowsItsGridOnEachRebuildWhileEnabled) {
    MultiFontTextMesh* text = MakeMesh(&world.group, "ab");
    auto* grid = world.runtime.CreateGameObject("Grid")->AddComponent<RecordingLayout>();
    engine::GameObject& object = text->GetGameObject();
    // The object is inactive while the prompt component is added, so its setter and grid are
    // assigned before it is first enabled.
    object.SetActive(false);
    auto* prompts = object.AddComponent<TextSetterLanguageTextControlPrompts>();
    prompts->SetTextSetter(text);
    prompts->SetLayoutGrid(grid, true);
    object.SetActive(true);
    Frame();
    // Enabling and the first frame may re-flow the grid themselves, so later counts are measured
    // from this baseline.
    const int afterStart = grid->repositions;
    text->SetText(ProcessedString::Make(u"longer text", 0));
    Frame();
    EXPECT_EQ(grid->repositions, afterStart + 1);
    // The mesh still takes and rebuilds the next text; only the link from its rebuild to the grid
    // must be cut.
    prompts->SetEnabled(false);
    text->SetText(ProcessedString::Make(u"again", 0));
    Frame();
    EXPECT_EQ(grid->repositions, afterStart + 1);
}

}  // namespace
