// 50 crew characters evaluated for one frame: state machines stepped, clips sampled, layers and
// cross-fades blended, poses written to the bones. The reference writes the same bones' rest
// poses and nothing else: the floor any evaluation pays.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/model/Model.h"

namespace {

constexpr int kCharacters = 50;
constexpr float kFrame = 1.0f / 60.0f;

struct Crowd {
    engine::Runtime runtime;
    engine::ContentLibrary library{VELTRANIX_CONTENT_DIR};
    std::vector<engine::Animator*> animators;
    std::vector<engine::Transform*> bones;
    int frame = 0;

    Crowd() {
        auto* machine = library.Load<engine::AnimationStateMachine>("animation/CrewAnimation.json");
        engine::Scene* scene = runtime.CreateScene("Crowd");
        for (int i = 0; i < kCharacters; ++i) {
            engine::GameObject* crew = machine->GetModel()->Instantiate(runtime, scene);
            auto* animator = crew->AddComponent<engine::Animator>();
            animator->SetStateMachine(machine);
            animators.push_back(animator);
            crew->ForEachInHierarchy([&](engine::GameObject& o) { bones.push_back(&o.GetTransform()); });
        }
        for (int i = 0; i < 120; ++i) Step();  // settle into their states
    }

    // A third walk holding a rifle, a third repairs holding a pistol, a third idles and keeps
    // starting and stopping a walk (so cross-fades run all the time).
    void Step() {
        ++frame;
        for (size_t i = 0; i < animators.size(); ++i) {
            engine::Animator* a = animators[i];
            switch (i % 3) {
                case 0:
                    a->SetBool("IsMoving", true);
                    a->SetFloat("MoveSpeed", 1.5f);
                    a->SetLayerWeight("HoldRifle", 1.0f);
                    a->SetLayerWeight("Strafe", 0.5f);
                    break;
                case 1:
                    a->SetBool("IsRepairing", true);
                    a->SetLayerWeight("HoldPistol", 1.0f);
                    break;
                default:
                    a->SetBool("IsMoving", (frame / 20 + static_cast<int>(i)) % 2 == 0);
                    break;
            }
            a->Advance(kFrame);
        }
    }
};

void BM_WriteRestPoses50(benchmark::State& state) {
    Crowd crowd;
    const engine::Vector3 p{0, 1, 0};
    for (auto _ : state) {
        for (engine::Transform* t : crowd.bones) {
            t->SetLocalPosition(p);
            t->SetLocalRotation(engine::Quaternion::Identity);
            t->SetLocalScale(engine::Vector3::One);
        }
        benchmark::ClobberMemory();
    }
}

void BM_Animate50Characters(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.Step();
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_WriteRestPoses50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Animate50Characters)->Unit(benchmark::kMicrosecond);
