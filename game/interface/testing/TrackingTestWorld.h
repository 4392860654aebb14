// For the tests of markers that follow the world: a runtime on the 1920 x 1080 headless screen
// with the tick sets, a perspective main camera at the origin looking along +z, an orthographic
// interface camera whose units are screen pixels centred on the screen (1920 x 1080 extents),
// and a mission hub that hands the cameras out while the world lives.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SpriteCamera.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/mission/MissionWorldView.h"

namespace tracking_test {

class FakeMissionHub final : public MissionWorldView {
public:
    engine::Camera* GetMainCamera() const override { return main.Get(); }
    engine::Camera* GetInterfaceCamera() const override { return ui.Get(); }

    engine::Handle<engine::Camera> main;
    engine::Handle<engine::Camera> ui;
    bool present = true;  // false: outside a mission
};

class TrackingTestWorld : public ::testing::Test {
protected:
    static constexpr float c_frame = 1.0f / 30.0f;

    TrackingTestWorld() {
        engine::Screen::ResetToHeadless();
        s_hub = &hub;
        m_previousFinder = MissionWorldView::SetFinder(
            []() -> const MissionWorldView* { return s_hub && s_hub->present ? s_hub : nullptr; });

        engine::GameObject* system = runtime.CreateGameObject("SystemPrefab");
        system->AddComponent<UpdateList>();
        system->AddComponent<UpdateListRunLate>();

        engine::GameObject* mainObject = runtime.CreateGameObject("MainCamera");
        hub.main = mainObject->AddComponent<engine::Camera>();

        runtime.BeginCreationBatch();
        engine::GameObject* uiObject = runtime.CreateGameObject("UICamera");
        uiObject->GetTransform().SetPosition({0, 0, -10});
        engine::Camera* ui = uiObject->AddComponent<engine::Camera>();
        ui->SetOrthographic(true);
        ui->SetOrthographicSize(540.0f);
        toolkitCamera = uiObject->AddComponent<engine::SpriteCamera>();
        runtime.EndCreationBatch();
        hub.ui = ui;
    }

    ~TrackingTestWorld() override {
        MissionWorldView::SetFinder(m_previousFinder);
        s_hub = nullptr;
        engine::Screen::ResetToHeadless();
    }

    engine::Camera& MainCamera() { return *hub.main; }
    engine::Transform& InterfaceCameraTransform() { return hub.ui->GetTransform(); }

    // The world point the main camera shows at interface point (x, y), `depth` along its forward
    // (a negative depth puts it behind the camera on the same projection).
    engine::Vector3 WorldAt(float x, float y, float depth) {
        return MainCamera().ScreenToWorldPoint({960.0f + x, 540.0f + y, depth});
    }

    engine::Transform& MakeObject(const std::string& name, const engine::Vector3& position = {}) {
        engine::Transform& t = runtime.CreateGameObject(name)->GetTransform();
        t.SetPosition(position);
        return t;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(c_frame);
    }

    engine::Runtime runtime;
    FakeMissionHub hub;
    engine::SpriteCamera* toolkitCamera = nullptr;

private:
    static inline FakeMissionHub* s_hub = nullptr;
    MissionWorldView::Finder m_previousFinder = nullptr;
};

// Component-wise comparison within a small tolerance, with both vectors in the message.
inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-3f) {
    const engine::Vector3 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace tracking_test
