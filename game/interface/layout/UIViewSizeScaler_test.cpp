/*
 * These tests run the zoom scaler and the inverse scale together in one runtime and compare the
 * camera's zoom with the branch's local scale. The fixture first builds the system data; each test
 * that needs an interface then calls MakeInterface, so it can choose the option before or after
 * the components exist. Step advances the frames in which a changed option or screen size is
 * picked up.
 */
#include "game/interface/layout/UIViewSizeScaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/layout/InvertUIViewSizeScale.h"

namespace {

// The system data as the start-up scene loads it, an interface camera with the zoom scaler and a
// branch with the inverse scale.
class SmallInterfaceTest : public ::testing::Test {
protected:
    // The containers are created and handed to SaveTypeAccess within one creation batch, so the
    // wiring is complete when the batch ends. The data pointer is fetched only after three frames,
    // and the tests that use it assert first that it is not null.
    SmallInterfaceTest() {
        world.MakeFolderFileSystem();
        world.runtime.BeginCreationBatch();
        engine::GameObject* system = world.runtime.CreateGameObject("SystemPrefab");
        auto* systemData = system->AddComponent<SystemDataContainer>();
        auto* campaign = system->AddComponent<SaveDataContainer>();
        system->AddComponent<SaveTypeAccess>()->SetContainers(systemData, campaign);
        world.runtime.EndCreationBatch();
        Step(3);
        data = systemData->GetData();
    }

    // The scaler and the inverse component get their camera and transform inside the batch, before
    // it ends. The 540 orthographic size is the unzoomed value that the later size checks are
    // measured against.
    void MakeInterface() {
        world.runtime.BeginCreationBatch();
        engine::GameObject* cameraObject = world.runtime.CreateGameObject("UICamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(540.0f);
        toolkit = cameraObject->AddComponent<engine::SpriteCamera>();
        cameraObject->AddComponent<UIViewSizeScaler>()->SetCamera(toolkit);
        engine::GameObject* branch = world.runtime.CreateGameObject("Captions");
        branch->AddComponent<InvertUIViewSizeScale>()->SetScaleTransform(&branch->GetTransform());
        scaled = &branch->GetTransform();
        world.runtime.EndCreationBatch();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.runtime.Step(1.0 / 30);
    }

    PersistenceTestWorld world;
    SystemData* data = nullptr;
    engine::Camera* camera = nullptr;
    engine::SpriteCamera* toolkit = nullptr;
    engine::Transform* scaled = nullptr;
};

TEST_F(SmallInterfaceTest, TheOptionShrinksOnlyScreensTallerThan720Pixels) {
    ASSERT_NE(data, nullptr);
    struct Case {
        int width, height;
        bool small;
        float zoom, inverse;
    };
    // The limit is exclusive: 720 keeps the zoom at 1, while 721 already gives 0.75. The 2560 x
    // 720 case shows that width plays no part. The branch is expected at 1.5, which is not the
    // plain reciprocal of 0.75 (about 1.33).
    const std::vector<Case> cases{
        {1280, 720, true, 1.0f, 1.0f},  {1920, 1080, true, 0.75f, 1.5f}, {1920, 1080, false, 1.0f, 1.0f},
        {1024, 721, true, 0.75f, 1.5f}, {2560, 720, true, 1.0f, 1.0f},
    };
    MakeInterface();
    for (const Case& c : cases) {
        engine::Screen::SetDeviceSize(c.width, c.height);
        data->SetSmallUI(c.small);
        Step();
        EXPECT_EQ(toolkit->GetZoomFactor(), c.zoom) << c.width << " x " << c.height << " small " << c.small;
        EXPECT_EQ(scaled->GetLocalScale(), engine::Vector3(c.inverse, c.inverse, c.inverse));
    }
}

TEST_F(SmallInterfaceTest, TheScaleIsAppliedAtCreationAndSwitchingOffRestoresItNextFrame) {
    ASSERT_NE(data, nullptr);
    data->SetSmallUI(true);
    MakeInterface();
    // No frame has run since MakeInterface, so this value can only come from the setup at
    // creation, not from Update.
    EXPECT_EQ(toolkit->GetZoomFactor(), 0.75f) << "before the first frame";
    // Zooming out enlarges the visible area: 540 / 0.75 = 720.
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 720.0f);
    EXPECT_EQ(scaled->GetLocalScale().x, 1.5f);

    data->SetSmallUI(false);
    Step();
    EXPECT_EQ(toolkit->GetZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 540.0f);
    EXPECT_EQ(scaled->GetLocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(SmallInterfaceTest, AnUnchangedScaleIsNotSetAgain) {
    ASSERT_NE(data, nullptr);
    MakeInterface();
    Step();
    // The scaler last set 1 and still chooses 1, so it does not notice the 2 written here. Both
    // outside values must survive two more frames.
    toolkit->SetZoomFactor(2.0f);  // someone else zooms
    scaled->SetLocalScale({3, 3, 3});
    Step(2);
    EXPECT_EQ(toolkit->GetZoomFactor(), 2.0f);
    EXPECT_EQ(scaled->GetLocalScale().x, 3.0f);
    // Only a changed choice makes the components write again, and that write replaces the outside
    // values.
    data->SetSmallUI(true);
    Step();
    EXPECT_EQ(toolkit->GetZoomFactor(), 0.75f);
    EXPECT_EQ(scaled->GetLocalScale().y, 1.5f);
}

TEST_F(SmallInterfaceTest, WithoutSystemDataTheOptionIsOff) {
    // ChosenScale is static, so it can be asked without an interface; removing the object that
    // holds the system data leaves it with the default of 1.
    world.runtime.DestroyImmediate(&SaveTypeAccess::Instance()->GetGameObject());
    EXPECT_EQ(UIViewSizeScaler::ChosenScale(0.75f), 1.0f);
}

}  // namespace
