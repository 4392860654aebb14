// One frame's touch road over 200 selectables and 500 colliders: the input snapshot, the touch
// prioritiser's walk over 150 registered touchables (all refusing, the worst case), and 50
// selectables that read the touch themselves, one of which takes it. The touch moves a little
// every frame so that the ray cast cache never answers from an earlier frame. Game time stands
// still (time scale 0), so no fixed step or collider sync runs: what is left is the frame loop
// itself plus the touch road; the no-touch case measures the frame loop alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/TouchPrioLevel.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/interface/interaction/UISelectable.h"

namespace {

std::filesystem::path FindContent() { return VELTRANIX_CONTENT_DIR; }

// A registered touchable like the interface's buttons.
class BenchButton : public UISelectable {
public:
    void OnEnable() override {
        UISelectable::OnEnable();
        TouchPrioritizationManager::Instance()->Register(*this);
    }
    void OnDisable() override {
        if (auto* m = TouchPrioritizationManager::InstanceDontCreate()) m->Unregister(*this);
        UISelectable::OnDisable();
    }
    int32_t GetTouchPriority() const override { return static_cast<int32_t>(TouchPrioLevel::UIButtons); }
    void ProcessInput() override {}
    void PressDown() override { ++presses; }
    int presses = 0;
};

class BenchItem : public UISelectable {
public:
    void PressDown() override { ++presses; }
    int presses = 0;
};

struct Fixture {
    engine::ContentLibrary content{FindContent()};
    engine::Runtime runtime;
    engine::InputScript script;
    engine::InputSystem input{runtime, &script};
    engine::Vector2 target;
    int frame = 0;

    Fixture() {
        runtime.SetContent(&content);
        engine::Camera::SetScreenSize(800, 600);
        const int ui = engine::LayerMask::NameToLayer("UI");
        engine::GameObject* managers = runtime.CreateGameObject("Interface");
        managers->AddComponent<UIInteractionStack>();
        managers->AddComponent<UIOcclusionManager>();

        engine::GameObject* cameraObject = runtime.CreateGameObject("Camera");
        cameraObject->GetTransform().SetPosition({400, 300, -100});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(300);
        cameraObject->SetActive(false);
        auto* uiCamera = cameraObject->AddComponent<UIInteractionCamera>();
        uiCamera->SetCamera(camera);
        uiCamera->SetLayerMask(engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"}));
        cameraObject->SetActive(true);

        // 200 selectables in a 20 x 10 grid; every fourth reads the touch itself.
        for (int i = 0; i < 200; ++i) {
            const float x = 20.0f + 40.0f * (i % 20), y = 30.0f + 60.0f * (i / 20);
            engine::GameObject* o = runtime.CreateGameObject("Selectable" + std::to_string(i));
            o->SetLayer(ui);
            o->GetTransform().SetPosition({x, y, 0});
            o->AddComponent<engine::BoxCollider>()->SetSize({30, 40, 1});
            UISelectable* s =
                i % 4 == 3 ? static_cast<UISelectable*>(o->AddComponent<BenchItem>()) : o->AddComponent<BenchButton>();
            s->SetInteractionEnabled(true);
            if (i == 123) target = {x, y};  // a self-reading one
        }
        // 300 more colliders of the ship behind the interface.
        for (int i = 0; i < 300; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Scenery" + std::to_string(i));
            o->GetTransform().SetPosition({13.0f * (i % 60), 120.0f * (i / 60), 50.0f + i});
            o->AddComponent<engine::BoxCollider>()->SetSize({25, 25, 25});
        }
        engine::Physics::SyncTransforms();
        engine::Time::SetTimeScale(0.0);
        script.TouchDown(0, target);
        runtime.Step(1.0 / 60);
    }

    void HeldFrame() {
        ++frame;
        script.TouchMove(0, {target.x + 0.01f * static_cast<float>(frame % 97), target.y});
        runtime.Step(1.0 / 60);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_TouchRoad_HeldFinger(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) f.HeldFrame();
    state.counters["touches"] = engine::Input::GetTouchCount();
}
BENCHMARK(BM_TouchRoad_HeldFinger)->Unit(benchmark::kMicrosecond);

void BM_TouchRoad_Taps(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        // A tap every two frames: began, then ended.
        f.script.TouchUp(0);
        f.runtime.Step(1.0 / 60);
        f.script.TouchDown(0, {f.target.x + 0.01f * static_cast<float>(++f.frame % 97), f.target.y});
        f.runtime.Step(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["frames_per_iteration"] = 2;
}
BENCHMARK(BM_TouchRoad_Taps)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutTouch(benchmark::State& state) {
    Fixture& f = Shared();
    f.script.TouchUp(0);
    f.runtime.Step(1.0 / 60);
    for (auto _ : state) f.runtime.Step(1.0 / 60);
    f.script.TouchDown(0, f.target);
    f.runtime.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithoutTouch)->Unit(benchmark::kMicrosecond);

}  // namespace
