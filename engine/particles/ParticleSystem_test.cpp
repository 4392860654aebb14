#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() : scene(runtime.CreateScene("S")) {}

    ParticleSystem* MakeSystem(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = runtime.CreateGameObject(name, scene, parent);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetStartSpeed(1.0f, 1.0f);
        system->SetStartLifetime(1.0f, 1.0f);
        system->SetShape(ParticleShape::Point, 0.0f, 0.0f);
        return system;
    }
    static std::vector<DrawParticle> Render(const ParticleSystem& s) {
        std::vector<DrawParticle> out;
        s.GetDrawParticles(out);
        return out;
    }

    Runtime runtime;
    Scene* scene;
};

TEST_F(ParticleSystemTest, EmitsOverTimeWhileItsEmissionIsOnAndOnRequest) {
    ParticleSystem* s = MakeSystem("Smoke");
    s->SetRateOverTime(10.0f);
    s->SetStartLifetime(5.0f, 5.0f);
    EXPECT_TRUE(s->IsEmitting()) << "plays on awake";
    for (int i = 0; i < 10; ++i) s->Simulate(0.1f);
    EXPECT_EQ(s->GetParticleCount(), 10u);

    s->SetEmissionEnabled(false);
    for (int i = 0; i < 10; ++i) s->Simulate(0.1f);
    EXPECT_EQ(s->GetParticleCount(), 10u);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FALSE(s->IsEmitting());

    s->Stop(false);
    s->Emit(5);
    EXPECT_EQ(s->GetParticleCount(), 15u) << "Emit works on a stopped system";
    s->SetMaxParticles(16);
    s->Emit(5);
    EXPECT_EQ(s->GetParticleCount(), 16u);
    s->Simulate(5.0f);
    EXPECT_EQ(s->GetParticleCount(), 0u) << "every particle has lived its lifetime";
    EXPECT_FALSE(s->IsAlive());

    // Idle steps with nothing alive leave nothing behind: particles emitted after them still move
    // and still die.
    for (int i = 0; i < 10; ++i) s->Simulate(0.1f);
    s->Emit(2);
    s->Simulate(0.5f);
    ASSERT_EQ(s->GetParticleCount(), 2u);
    EXPECT_NEAR(Render(*s)[0].position.z, 0.5f, 1e-4f) << "moved at its start speed";
    s->Simulate(4.6f);
    EXPECT_EQ(s->GetParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildren) {
    ParticleSystem* fire = MakeSystem("Fire");
    ParticleSystem* sparks = MakeSystem("Sparks", fire->TryGetGameObject());
    ParticleSystem* embers = MakeSystem("Embers", sparks->TryGetGameObject());
    fire->Stop();
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_FALSE(embers->IsPlaying());
    EXPECT_FALSE(fire->IsAlive());

    fire->Play(false);
    EXPECT_TRUE(fire->IsPlaying());
    EXPECT_FALSE(sparks->IsPlaying());
    fire->Stop(false);
    embers->Emit(1);
    EXPECT_FALSE(fire->IsAlive(false));
    EXPECT_TRUE(fire->IsAlive(true)) << "a child still shows a particle";

    fire->Play();
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_TRUE(embers->IsPlaying());
    fire->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(embers->GetParticleCount(), 0u);

    // Children switched off are reached too, and a sibling's emitter after a nested one.
    ParticleSystem* smoke = MakeSystem("Smoke", fire->TryGetGameObject());
    smoke->TryGetGameObject()->SetActive(false);
    fire->Play();
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_TRUE(embers->IsPlaying());
    fire->Stop();
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_FALSE(fire->IsAlive());
    smoke->Emit(1);
    EXPECT_TRUE(fire->IsAlive()) << "an inactive child's particle counts";
}

// An emission reads the emitter's and the space's rotations once: each emission reads them anew.
TEST_F(ParticleSystemTest, EachEmissionStartsParticlesFromTheEmittersPoseAtThatMoment) {
    GameObject* ship = runtime.CreateGameObject("Ship", scene);
    ship->GetTransform().SetPosition({0, 0, 10});
    ship->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    ParticleSystem* jet = MakeSystem("Jet");
    jet->Stop();
    jet->SetShape(ParticleShape::Cone, 0.0f, 0.0f);
    jet->SetCustomSimulationSpace(&ship->GetTransform());
    jet->SetSimulationSpace(ParticleSimulationSpace::Custom);
    Transform& emitter = jet->GetTransform();
    emitter.SetPosition({1, 0, 0});
    emitter.SetRotation(Quaternion::Euler(0, 90, 0));  // forward along world x
    jet->Emit(1);
    emitter.SetRotation(Quaternion::Euler(0, 180, 0));  // forward along world -z
    jet->Emit(1);
    jet->Simulate(0.5f);
    const std::vector<DrawParticle> drawn = Render(*jet);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(drawn[0].position, {1.5f, 0, 0}, 1e-4f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(drawn[1].position, {1, 0, -0.5f}, 1e-4f));
}

// The spray lives in the ship's frame: when the ship moves, the spray moves with it; a world-space
// spray stays where it was emitted; a local one follows its emitter.
TEST_F(ParticleSystemTest, TheSimulationSpaceDecidesWhatParticlesFollow) {
    GameObject* ship = runtime.CreateGameObject("Ship", scene);
    GameObject* holder = runtime.CreateGameObject("Holder", scene);
    ParticleSystem* spray = MakeSystem("Spray", holder);
    ParticleSystem* smoke = MakeSystem("Smoke", holder);
    ParticleSystem* glow = MakeSystem("Glow", holder);
    for (ParticleSystem* s : {spray, smoke, glow}) {
        s->Stop();
        s->SetStartSpeed(0.0f, 0.0f);
    }
    spray->SetCustomSimulationSpace(&ship->GetTransform());
    spray->SetSimulationSpace(ParticleSimulationSpace::Custom);
    smoke->SetSimulationSpace(ParticleSimulationSpace::World);
    holder->GetTransform().SetPosition({1, 0, 0});
    for (ParticleSystem* s : {spray, smoke, glow}) s->Emit(1);

    ship->GetTransform().SetPosition({0, 0, 10});
    ship->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    holder->GetTransform().SetPosition({5, 0, 0});
    // The ship turned a quarter about y: its local (1, 0, 0) is now world (0, 0, -1).
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Render(*spray)[0].position, {0, 0, 9}, 1e-4f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Render(*smoke)[0].position, {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Render(*glow)[0].position, {5, 0, 0}, 1e-4f));

    // Switching spaces keeps live particles where they are.
    spray->SetSimulationSpace(ParticleSimulationSpace::World);
    ship->GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Render(*spray)[0].position, {0, 0, 9}, 1e-4f));
    // A destroyed custom frame falls back to the world instead of failing.
    smoke->SetCustomSimulationSpace(&ship->GetTransform());
    smoke->SetSimulationSpace(ParticleSimulationSpace::Custom);
    runtime.DestroyImmediate(ship);
    EXPECT_EQ(Render(*smoke).size(), 1u);
    smoke->Simulate(0.1f);
}

// Gravity pulls down in the world whatever the frame the particles live in, after that frame
// turns and after the pull changes.
TEST_F(ParticleSystemTest, GravityFollowsTheSpaceAsItTurnsAndThePullAsItChanges) {
    GameObject* ship = runtime.CreateGameObject("Ship", scene);
    ParticleSystem* spray = MakeSystem("Spray", ship);
    spray->Stop();
    spray->SetStartSpeed(0.0f, 0.0f);
    spray->SetStartLifetime(100.0f, 100.0f);
    spray->SetGravity(10.0f);
    spray->SetCustomSimulationSpace(&ship->GetTransform());
    spray->SetSimulationSpace(ParticleSimulationSpace::Custom);
    spray->Emit(1);
    spray->Simulate(0.1f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Render(*spray)[0].position, {0, -0.1f, 0}, 1e-4f));
    // A quarter turn about z carries the particle and its speed along; the next step's pull is
    // still straight down in the world.
    ship->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    const Vector3 carried = ship->GetTransform().TransformPoint({0, -0.2f, 0});
    spray->Simulate(0.1f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Render(*spray)[0].position, carried + Vector3(0, -0.1f, 0), 1e-4f));
    // With the pull gone the particle only coasts.
    const Vector3 before = Render(*spray)[0].position;
    const Vector3 coast = ship->GetTransform().TransformDirection({0, -0.1f, 0}) + Vector3(0, -0.1f, 0);
    spray->SetGravity(0.0f);
    spray->Simulate(0.1f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Render(*spray)[0].position, before + coast, 1e-4f));
}

TEST_F(ParticleSystemTest, APooledEffectComesBackFreshEachTimeItIsActivated) {
    ParticleSystem* burst = MakeSystem("Explosion");
    burst->SetDuration(0.5f, false);
    burst->SetRateOverTime(20.0f);
    for (int i = 0; i < 10; ++i) burst->Simulate(0.1f);  // emits for 0.5 s only
    EXPECT_EQ(burst->GetParticleCount(), 10u);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(burst->IsAlive());

    GameObject& object = burst->GetGameObject();
    object.SetActive(false);  // returned to its pool
    EXPECT_EQ(burst->GetParticleCount(), 0u);
    EXPECT_FALSE(burst->IsAlive());
    object.SetActive(true);  // handed out again
    EXPECT_TRUE(burst->IsPlaying());
    burst->Simulate(0.25f);
    EXPECT_EQ(burst->GetParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, RenderParticlesCarryColourAndSizeOverTheirLife) {
    ParticleSystem* s = MakeSystem("Puff");
    s->Stop();
    s->SetStartSpeed(2.0f, 2.0f);
    s->SetStartSize(0.2f, 0.2f);
    s->SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
    s->SetGravity(0.0f);
    s->GetTransform().SetPosition({0, 1, 0});
    s->Emit(1);
    s->Simulate(0.5f);
    const std::vector<DrawParticle> v = Render(*s);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(v[0].position, {0, 1, 1}, 1e-5f)) << "along the emitter's forward";
    EXPECT_FLOAT_EQ(v[0].size, 0.2f);
    EXPECT_FLOAT_EQ(v[0].color.r, 0.5f);
    EXPECT_FLOAT_EQ(v[0].color.a, 0.5f);
}

TEST_F(ParticleSystemTest, TheRendererOnTheSameObjectDrawsTheParticles) {
    ParticleSystem* s = MakeSystem("Sparks");
    auto* renderer = s->TryGetGameObject()->AddComponent<ParticleSystemRenderer>();
    EXPECT_EQ(renderer->GetSource(), s);
    s->Stop();
    s->Emit(3);
    Mesh quads;
    EXPECT_TRUE(renderer->BuildBillboards(Vector3::Right, Vector3::Up, quads));
    EXPECT_EQ(quads.GetVertices().size(), 12u);
}

}  // namespace
}  // namespace engine
