// The mission's crew as CrewSpawner makes them: copies of the shipped crew template dressed from
// saved records, drawn in a window. Two records must look different where their looks differ, and
// the parts must move with the animated rig. The frames are kept in VELTRANIX_TEST_SHOTS when it
// names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "app/mission/shipped/ShippedLooksOnScreen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterFacialAnimController.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/crew/testing/ShippedCrewRecords.h"

namespace {

using engine::Rgb;

class WindowedShippedCrewTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        std::string error;
        ASSERT_TRUE(engine::OpenTestWindow(window, renderer, &error)) << error;
        w = std::make_unique<CrewTestWorld>(CrewTestWorld::Content::Game);
        records = std::make_unique<ShippedCrewRecords>(*w);
        crewTemplate = w->library->Load<engine::Template>("templates/crew/CrewMember.json");
        ASSERT_NE(crewTemplate, nullptr);
        engine::GameObject* o = w->runtime.CreateGameObject("Camera", w->scene);
        o->GetTransform().SetPosition({0, 1.1f, -3.2f});
        camera = o->AddComponent<engine::Camera>();
        camera->SetFieldOfView(45);
    }
    void TearDown() override {
        records.reset();
        w.reset();
        window.Close();
    }

    // A crew member spawned from the shipped template, facing the camera, dressed from `look`'s
    // record and standing in its idle pose under even light.
    engine::GameObject* Spawn(const std::string& look, float x) {
        engine::GameObject* crew = w->library->Instantiate(*crewTemplate, nullptr, w->scene);
        EXPECT_NE(crew, nullptr);
        if (!crew) return nullptr;
        crew->GetTransform().SetPosition({x, 0, 0});
        crew->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
        auto* avatar = crew->GetComponent<CharacterAvatar>();
        avatar->SetUpFromMemberData(records->Record(look));
        avatar->GetGraphics()->ApplyLighting({0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1});
        Pose(crew, "Idle", 0);
        return crew;
    }
    // The base layer jumped to `state`, held there by its parameter when it has one.
    static void Pose(engine::GameObject* crew, const char* state, float normalizedTime, const char* holding = nullptr) {
        auto* animator = crew->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        if (holding) animator->SetBool(holding, true);
        ASSERT_TRUE(animator->Play(state, 0, normalizedTime)) << state;
        animator->Advance(0);
    }
    static engine::Transform* Bone(engine::GameObject* crew, const std::string& name) {
        auto* g = crew->GetComponent<CharacterAvatar>()->GetGraphics();
        for (const auto& bone : g->m_headgearRenderer->GetBones())
            if (bone && bone->GetGameObject().GetName() == name) return bone.Get();
        return nullptr;
    }

    engine::FramePixels Draw(const char* shot) {
        renderer.Render(w->runtime);
        engine::FramePixels frame;
        EXPECT_TRUE(renderer.ReadPixels(frame.rgba, frame.width, frame.height));
        if (const char* folder = std::getenv("VELTRANIX_TEST_SHOTS"))
            engine::PngWriter::Write(std::string(folder) + "/" + shot, frame.width, frame.height, frame.rgba);
        window.Present();
        return frame;
    }
    engine::Vector3 Screen(const engine::Vector3& world) const { return camera->WorldToScreenPoint(world); }
    static Rgb At(const engine::FramePixels& f, const engine::Vector3& screen) {
        return f.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // A point of the character given in the part model's own frame (x to its left, y up).
    Rgb At(const engine::FramePixels& f, engine::GameObject* crew, float x, float y) const {
        return At(f, Screen(crew->GetTransform().TransformPoint(engine::Vector3(-x, y, 0.15f))));
    }

    engine::Window window;
    engine::GlRenderer renderer;
    std::unique_ptr<CrewTestWorld> w;
    std::unique_ptr<ShippedCrewRecords> records;
    engine::Template* crewTemplate = nullptr;
    engine::Camera* camera = nullptr;
};

// Kiri: tan skin, a white cap, a blue flight suit, no beard or boots. Tobiah: fair skin, bald
// with a full white beard, grey fatigues and work boots.
TEST_F(WindowedShippedCrewTemplate, TwoRecordsOfTheShippedTemplateLookDifferent) {
    engine::GameObject* kiri = Spawn("Legendary_Kiri", -0.55f);
    engine::GameObject* tobiah = Spawn("Legendary_OldTobiah", 0.55f);
    ASSERT_TRUE(kiri && tobiah);
    const engine::FramePixels f = Draw("shipped-template-two-records.png");
    ExpectKiriAndTobiahDressedApart([&](engine::GameObject* c, float x, float y) { return At(f, c, x, y); }, kiri,
                                    tobiah);
}

// The cap and the face are skinned to the head: sitting down lowers the head, and they are drawn
// where the head bone takes them, no longer where they stood.
TEST_F(WindowedShippedCrewTemplate, PartsMoveWithTheAnimatedHead) {
    engine::GameObject* kiri = Spawn("Legendary_Kiri", 0);
    ASSERT_NE(kiri, nullptr);
    engine::Transform* head = Bone(kiri, "Head");
    ASSERT_NE(head, nullptr);
    const engine::Vector3 capAtRest = kiri->GetTransform().TransformPoint(engine::Vector3(0, 1.92f, 0.15f));
    const engine::Vector3 faceAtRest = kiri->GetTransform().TransformPoint(engine::Vector3(0, 1.74f, 0.15f));
    const engine::Vector3 capOnHead = head->InverseTransformPoint(capAtRest);
    const engine::Vector3 faceOnHead = head->InverseTransformPoint(faceAtRest);
    const engine::FramePixels standing = Draw("shipped-template-standing.png");
    const Rgb cap = At(standing, Screen(capAtRest));
    const Rgb face = At(standing, Screen(faceAtRest));
    ASSERT_FALSE(engine::Near(cap, {0, 0, 0}, 10)) << "the cap is drawn";
    ASSERT_FALSE(engine::Near(cap, face, 30)) << cap << " vs " << face;

    Pose(kiri, "Sit", 0.5f, "IsSitting");
    const engine::Vector3 capNow = head->TransformPoint(capOnHead);
    const engine::Vector3 faceNow = head->TransformPoint(faceOnHead);
    const engine::Vector3 from = Screen(capAtRest), to = Screen(capNow);
    ASSERT_GT((to - from).Magnitude(), 40.0f) << "the pose moves the head well away";
    const engine::FramePixels sitting = Draw("shipped-template-sitting.png");
    EXPECT_TRUE(engine::Near(At(sitting, to), cap, 12)) << "the cap went with the head: " << At(sitting, to);
    EXPECT_TRUE(engine::Near(At(sitting, Screen(faceNow)), face, 12))
        << "and the face: " << At(sitting, Screen(faceNow));
    EXPECT_FALSE(engine::Near(At(sitting, from), cap, 12)) << "nothing of it left behind: " << At(sitting, from);
}

// The eyes are cells of the eye sheet: open, the eye's own colour shows in the middle of each eye;
// shut (down, or mid-blink), the sheet's skin-coloured rim does.
TEST_F(WindowedShippedCrewTemplate, TheEyesShutWhenTheCrewMemberGoesDownAndOpenWhenRevived) {
    engine::GameObject* kiri = Spawn("Legendary_Kiri", 0);
    ASSERT_NE(kiri, nullptr);
    auto* face = kiri->GetComponent<CharacterFacialAnimController>();
    ASSERT_NE(face, nullptr);
    face->SetEyesTextureOffsetToIndex(face->m_eyesDefaultIndex);
    auto eyes = [&](const engine::FramePixels& f) { return At(f, kiri, 0.06f, 1.79f); };
    auto skin = [&](const engine::FramePixels& f) { return At(f, kiri, 0, 1.74f); };
    const engine::FramePixels open = Draw("shipped-template-eyes-open.png");
    ASSERT_FALSE(engine::Near(eyes(open), skin(open), 30)) << eyes(open) << " vs " << skin(open);

    CharacterHealthState* health = kiri->GetComponent<CharacterAvatar>()->GetHealthState();
    health->InstantIncapacitate(false);
    const engine::FramePixels down = Draw("shipped-template-eyes-down.png");
    EXPECT_TRUE(engine::Near(eyes(down), skin(down), 12)) << eyes(down) << " vs " << skin(down);
    health->Revive(false);
    const engine::FramePixels revived = Draw("shipped-template-eyes-revived.png");
    EXPECT_TRUE(engine::Near(eyes(revived), eyes(open), 6)) << eyes(revived) << " vs " << eyes(open);
}

}  // namespace
