#include "engine/physics/PhysicsListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Writes "<call> <other object>" lines into a shared log.
class Recorder final : public Component, public PhysicsListener {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onStay;
    void OnTriggerEnter(Collider& other) override {
        Write("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override {
        Write("stay", other);
        if (onStay) onStay(other);
    }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* call, Collider& other) {
        if (log) log->push_back(GetGameObject().GetName() + " " + call + " " + other.GetGameObject().GetName());
    }
};

class TriggerTest : public ::testing::Test {
protected:
    BoxCollider* Room(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject* o = runtime.CreateGameObject(name);
        o->GetTransform().SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        o->AddComponent<Recorder>()->log = &log;
        return box;
    }

    // A character-like mover: a sphere on a kinematic body, moved by setting its transform.
    SphereCollider* Mover(const std::string& name, const Vector3& position, bool withBody = true) {
        GameObject* o = runtime.CreateGameObject(name);
        o->GetTransform().SetPosition(position);
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->SetRadius(0.25f);
        if (withBody) o->AddComponent<RigidBody>()->SetIsKinematic(true);
        o->AddComponent<Recorder>()->log = &log;
        return sphere;
    }

    void StepOnce() { runtime.Step(runtime.GetTime().fixedDeltaTime); }

    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    using Lines = std::vector<std::string>;
    std::vector<std::string> log;  // outlives the runtime: teardown sends the last exits
    Runtime runtime;
};

TEST_F(TriggerTest, AMoverEntersStaysEveryStepAndExitsOnce) {
    Room("Room", {0, 0, 0}, {4, 3, 4});
    SphereCollider* crew = Mover("Crew", {-5, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    crew->GetTransform().SetPosition({-1, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Crew", "Crew enter Room", "Room stay Crew", "Crew stay Room"}));
    crew->GetTransform().SetPosition({1, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew", "Crew stay Room"}));
    crew->GetTransform().SetPosition({2.2f, 0, 0});  // the sphere still reaches past the wall at x 2
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew", "Crew stay Room"}));
    crew->GetTransform().SetPosition({5, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Crew", "Crew exit Room"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
}

// Moves its object in the fixed step, as the game's fixed tick sets do.
class FixedStepMover final : public Component {
public:
    std::vector<std::string>* log = nullptr;
    Vector3 target;
    void FixedUpdate() override {
        log->push_back("fixed update");
        GetTransform().SetPosition(target);
    }
};

TEST_F(TriggerTest, ThePhysicsStepRunsAfterTheFixedUpdatesOfTheSameStep) {
    Room("Room", {0, 0, 0}, {4, 3, 4});
    SphereCollider* crew = Mover("Crew", {-5, 0, 0});
    auto* mover = crew->GetGameObject().AddComponent<FixedStepMover>();
    mover->log = &log;
    mover->target = {0, 0, 0};
    runtime.GetTime().fixedDeltaTime = 0.02;
    runtime.Step(0.03);  // one fixed step
    EXPECT_EQ(TakeLog(),
              (Lines{"fixed update", "Room enter Crew", "Crew enter Room", "Room stay Crew", "Crew stay Room"}));
    runtime.GetTime().timeScale = 0.0;  // paused: no fixed step, no physics step
    runtime.Step(0.03);
    EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(TriggerTest, ListenersAddedOrRemovedMidOverlapAreHeardFromTheNextStep) {
    Room("Room", {0, 0, 0}, {4, 3, 4});
    SphereCollider* crew = Mover("Crew", {0, 0, 0});
    runtime.DestroyImmediate(crew->GetGameObject().GetComponent<Recorder>());
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Crew", "Room stay Crew"}));
    auto* late = crew->GetGameObject().AddComponent<Recorder>();
    late->log = &log;
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew", "Crew stay Room"}));
    runtime.DestroyImmediate(late);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew"}));
    // A body put on a parent later makes a bodiless child collider count.
    GameObject* pod = runtime.CreateGameObject("Pod");
    GameObject* hull = runtime.CreateGameObject("Hull", nullptr, pod);
    hull->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew"}));
    pod->AddComponent<RigidBody>()->SetIsKinematic(true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Hull", "Room stay Crew", "Room stay Hull"}));
}

TEST_F(TriggerTest, PairsWithoutAnyRigidBodyAreNotReported) {
    Room("Room", {0, 0, 0}, {4, 3, 4});
    Mover("Crate", {0, 0, 0}, /*withBody=*/false);
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(TriggerTest, DestroyingOrDisablingEitherSideSendsTheExitsDue) {
    BoxCollider* room = Room("Room", {0, 0, 0}, {4, 3, 4});
    SphereCollider* crew = Mover("Crew", {0, 0, 0});
    SphereCollider* dog = Mover("Dog", {1, 0, 0});
    StepOnce();
    TakeLog();

    // Destroyed mid-overlap: the exits go out at the end of the frame, while both still answer.
    runtime.Destroy(&crew->GetGameObject());
    EXPECT_EQ(TakeLog(), Lines{});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew", "Crew stay Room", "Room stay Dog", "Dog stay Room", "Room exit Crew",
                                "Crew exit Room"}));

    // The room's object deactivated: its pair with the dog ends at once, and starts again later.
    room->GetGameObject().SetActive(false);
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Dog", "Dog exit Room"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    room->GetGameObject().SetActive(true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Dog", "Dog enter Room", "Room stay Dog", "Dog stay Room"}));

    // A body disabled on its own: the pair no longer counts, and ends at the next step.
    dog->GetGameObject().GetComponent<RigidBody>()->SetEnabled(false);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Dog", "Dog exit Room"}));
}

TEST_F(TriggerTest, ACallbackDestroyingTheOtherSideGetsNoFurtherCallsForIt) {
    BoxCollider* fire = Room("Fire", {0, 0, 0}, {4, 3, 4});
    Mover("Crew", {0, 0, 0});
    Mover("Dog", {0.5f, 0, 0});
    fire->GetGameObject().GetComponent<Recorder>()->onStay = [this](Collider& other) {
        if (other.GetGameObject().GetName() == "Crew") runtime.DestroyImmediate(&other.GetGameObject());
    };
    StepOnce();
    EXPECT_EQ(TakeLog(),
              (Lines{"Fire enter Crew", "Crew enter Fire", "Fire enter Dog", "Dog enter Fire", "Fire stay Crew",
                     "Fire exit Crew", "Crew exit Fire", "Fire stay Dog", "Dog stay Fire"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Fire stay Dog", "Dog stay Fire"}));
}

TEST_F(TriggerTest, APairEndedBeforeItsEnterWentOutSendsNoExit) {
    BoxCollider* fire = Room("Fire", {0, 0, 0}, {4, 3, 4});
    Mover("Crew", {0, 0, 0});
    SphereCollider* dog = Mover("Dog", {0.5f, 0, 0});
    fire->GetGameObject().GetComponent<Recorder>()->onEnter = [dog](Collider& other) {
        if (other.GetGameObject().GetName() == "Crew") dog->GetGameObject().SetActive(false);
    };
    StepOnce();
    // The dog never heard it came in, so it hears no going out; the crew's pair goes on.
    EXPECT_EQ(TakeLog(), (Lines{"Fire enter Crew", "Crew enter Fire", "Fire stay Crew", "Crew stay Fire"}));
    fire->GetGameObject().GetComponent<Recorder>()->onEnter = nullptr;
    dog->GetGameObject().SetActive(true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Fire enter Dog", "Dog enter Fire", "Fire stay Crew", "Crew stay Fire", "Fire stay Dog",
                                "Dog stay Fire"}));
    dog->GetGameObject().SetActive(false);
    EXPECT_EQ(TakeLog(), (Lines{"Fire exit Dog", "Dog exit Fire"}));
}

// The world keeps the records of colliders that left for those that come next. Each newcomer below
// takes the record of the one that just left, full of that one's pairs and hearers, and must pair
// and be heard exactly as a collider given a record of its own.
TEST_F(TriggerTest, ACollidersLeftRecordServesTheNextAsANewOne) {
    Mover("Crew", {0, 0, 0});
    BoxCollider* hold = Room("Hold", {0, 0, 0}, {4, 3, 4});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Hold enter Crew", "Crew enter Hold", "Hold stay Crew", "Crew stay Hold"}));

    hold->SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Lines{"Hold exit Crew", "Crew exit Hold"}));
    BoxCollider* bay = Room("Bay", {0.5f, 0, 0}, {4, 3, 4});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Bay enter Crew", "Crew enter Bay", "Bay stay Crew", "Crew stay Bay"}));

    // A plain box where the trigger was: it pairs as the crew's other side, never as a trigger.
    runtime.DestroyImmediate(&bay->GetGameObject());
    EXPECT_EQ(TakeLog(), (Lines{"Bay exit Crew", "Crew exit Bay"}));
    GameObject* crate = runtime.CreateGameObject("Crate");
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Recorder>()->log = &log;
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});

    // The first trigger back, on whatever record is free: it enters the crew anew.
    hold->SetEnabled(true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Hold enter Crew", "Crew enter Hold", "Hold stay Crew", "Crew stay Hold"}));
}

// Pools have the world ready records for the colliders of the instances they park; a collider
// coming back may take one that another collider left, full of its pairs, hearers, layer and
// trigger state, and must pair, be heard and be hit exactly as on a record of its own. However
// many are readied (none, fewer or more than the colliders out of the world), nothing the world
// does changes.
class ReservedRecords : public TriggerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReservedRecords, ServeCollidersComingBackAsNewOnes) {
    constexpr int kBayLayer = 9;
    SphereCollider* crew = Mover("Crew", {0, 0, 0});
    BoxCollider* hold = Room("Hold", {0, 0, 0}, {4, 3, 4});   // x from -2 to 2
    BoxCollider* bay = Room("Bay", {0.5f, 0, 0}, {4, 3, 4});  // x from -1.5 to 2.5
    bay->GetGameObject().SetLayer(kBayLayer);
    StepOnce();
    const Lines entered{"Hold enter Crew", "Crew enter Hold", "Bay enter Crew", "Crew enter Bay",
                        "Hold stay Crew",  "Crew stay Hold",  "Bay stay Crew",  "Crew stay Bay"};
    EXPECT_EQ(TakeLog(), entered);

    hold->SetEnabled(false);
    crew->SetEnabled(false);
    bay->SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Lines{"Hold exit Crew", "Crew exit Hold", "Bay exit Crew", "Crew exit Bay"}));
    PhysicsWorld::TryGet()->ReserveRecords(GetParam());
    // Newcomers made with their objects take what records are left, or new ones.
    for (const char* name : {"CrateA", "CrateB"}) {
        GameObject* crate = runtime.CreateGameObject(name);
        crate->GetTransform().SetPosition({10, 0, 0});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Recorder>()->log = &log;
    }
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});

    crew->SetEnabled(true);
    bay->SetEnabled(true);
    hold->SetEnabled(true);
    StepOnce();
    EXPECT_EQ(TakeLog(), entered);
    std::vector<Collider*> inside;
    PhysicsWorld::TryGet()->GetTriggerOverlaps(*crew, inside);
    EXPECT_EQ(inside, (std::vector<Collider*>{hold, bay}));

    struct Cast {
        float x;
        int32_t mask;
        const Collider* hit;
    };
    const Cast casts[] = {
        {-1.8f, 1 << LayerMask::kDefaultLayer, hold},
        {-1.8f, 1 << kBayLayer, nullptr},
        {2.3f, 1 << kBayLayer, bay},
        {2.3f, 1 << LayerMask::kDefaultLayer, nullptr},
    };
    for (const Cast& c : casts) {
        RaycastHit hit;
        const bool any = Physics::Raycast(Ray({c.x, 10, 0}, {0, -1, 0}), hit, Physics::kInfinity, c.mask);
        EXPECT_EQ(any ? hit.collider.Get() : nullptr, c.hit) << "at x " << c.x << ", mask " << c.mask;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ReservedRecords, ::testing::Values(0, 1, 2, 5));

TEST_F(TriggerTest, OverlapsAreKeptInTheOrderTheyEntered) {
    BoxCollider* a = Room("A", {0, 0, 0}, {4, 3, 4});
    BoxCollider* b = Room("B", {3, 0, 0}, {4, 3, 4});  // overlaps A between x 1 and 2
    SphereCollider* crew = Mover("Crew", {3, 0, 0});   // in B only
    StepOnce();
    crew->GetTransform().SetPosition({1.5f, 0, 0});  // in both
    StepOnce();
    std::vector<Collider*> inside;
    PhysicsWorld::TryGet()->GetTriggerOverlaps(*crew, inside);
    EXPECT_EQ(inside, (std::vector<Collider*>{b, a}));
    crew->GetTransform().SetPosition({6, 0, 0});
    StepOnce();
    crew->GetTransform().SetPosition({1.5f, 0, 0});
    StepOnce();
    PhysicsWorld::TryGet()->GetTriggerOverlaps(*crew, inside);
    EXPECT_EQ(inside.size(), 2u);                  // both entered in the same step: discovery order, stable
    crew->GetTransform().SetPosition({-1, 0, 0});  // leaves B
    StepOnce();
    crew->GetTransform().SetPosition({1.5f, 0, 0});  // enters B again, after A
    StepOnce();
    PhysicsWorld::TryGet()->GetTriggerOverlaps(*crew, inside);
    EXPECT_EQ(inside, (std::vector<Collider*>{a, b}));
    PhysicsWorld::TryGet()->GetTriggerOverlaps(*a, inside);
    EXPECT_EQ(inside, (std::vector<Collider*>{crew}));
}

// Exact shapes, not boxes around them: each case overlaps in its bounds.
struct ShapeCase {
    const char* name;
    bool rotatedRoom;
    Vector3 moverPosition;
    bool expectInside;
};

class TriggerShapes : public TriggerTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TriggerShapes, OnlyTrueOverlapsEnter) {
    const ShapeCase& c = GetParam();
    BoxCollider* room = Room("Room", {0, 0, 0}, {2, 2, 2});
    if (c.rotatedRoom) room->GetTransform().SetEulerAngles({0, 45, 0});
    Mover("Crew", c.moverPosition);
    StepOnce();
    EXPECT_EQ(!TakeLog().empty(), c.expectInside);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerShapes,
                         ::testing::Values(ShapeCase{"NearAnAxisAlignedCorner", false, {1.15f, 0, 1.15f}, true},
                                           ShapeCase{"BesideAnAxisAlignedCorner", false, {1.2f, 0, 1.2f}, false},
                                           ShapeCase{"InTheBoundsOfARotatedRoomOnly", true, {1.2f, 0, 1.2f}, false},
                                           ShapeCase{"AtARotatedRoomsCorner", true, {1.6f, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, MeshTriggersUseTheirTriangles) {
    GameObject* o = runtime.CreateGameObject("Slope");
    auto* mesh = o->AddComponent<MeshCollider>();
    // One triangle in the plane x + y = 2 (its bounds hold the origin, the triangle does not).
    mesh->SetMesh({{2, 0, -2}, {0, 2, 0}, {2, 0, 2}}, {0, 1, 2});
    mesh->SetIsTrigger(true);
    o->AddComponent<Recorder>()->log = &log;
    SphereCollider* crew = Mover("Crew", {0.8f, 0.2f, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    crew->GetTransform().SetPosition({1.0f, 0.9f, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Slope enter Crew", "Crew enter Slope", "Slope stay Crew", "Crew stay Slope"}));
}

TEST_F(TriggerTest, ListenersOnTheBodysObjectHearItsChildColliders) {
    GameObject* body = runtime.CreateGameObject("Body");
    body->AddComponent<RigidBody>()->SetIsKinematic(true);
    body->AddComponent<Recorder>()->log = &log;
    GameObject* hand = runtime.CreateGameObject("Hand", nullptr, body);
    hand->AddComponent<SphereCollider>()->SetRadius(0.2f);
    Room("Room", {0, 0, 0}, {4, 3, 4});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Hand", "Body enter Room", "Room stay Hand", "Body stay Room"}));
}

// Hears enters and exits only, as most listeners do: stays reach its default.
class EntryRecorder final : public Component, public PhysicsListener {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* call, Collider& other) {
        log->push_back(GetGameObject().GetName() + " " + call + " " + other.GetGameObject().GetName());
    }
};

// Stays that no listener of a side does anything with are not sent; every listener that does
// something with them still gets each one, wherever it sits and whenever it came.
TEST_F(TriggerTest, StaysStillReachEveryListenerThatHearsThem) {
    GameObject* room = runtime.CreateGameObject("Room");
    auto* box = room->AddComponent<BoxCollider>();
    box->SetSize({4, 3, 4});
    box->SetIsTrigger(true);
    room->AddComponent<EntryRecorder>()->log = &log;
    // The crew: a body whose listeners sit on the body's object, its sensor on a child.
    GameObject* crew = runtime.CreateGameObject("Crew");
    crew->AddComponent<RigidBody>()->SetIsKinematic(true);
    crew->AddComponent<EntryRecorder>()->log = &log;
    GameObject* sensor = runtime.CreateGameObject("Sensor", nullptr, crew);
    sensor->AddComponent<SphereCollider>()->SetRadius(0.25f);
    sensor->AddComponent<EntryRecorder>()->log = &log;
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Sensor", "Sensor enter Room", "Crew enter Room"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    // A stay hearer joins each side, beside listeners whose stays have long gone unsent.
    room->AddComponent<Recorder>()->log = &log;
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Sensor"}));
    crew->AddComponent<Recorder>()->log = &log;
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Sensor", "Crew stay Room"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Sensor", "Crew stay Room"}));
    // Gone again: the sides fall quiet, and the pair still ends once.
    runtime.DestroyImmediate(room->GetComponent<Recorder>());
    runtime.DestroyImmediate(crew->GetComponent<Recorder>());
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    crew->GetTransform().SetPosition({10, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Sensor", "Sensor exit Room", "Crew exit Room"}));
}

// Who hears a collider follows its place in the hierarchy even while it stands still in a pair:
// moved from one body to another (or off both, or on again deeper down), the new body's
// listeners hear it from the next step and the old one's no longer do.
TEST_F(TriggerTest, ACollidersHearersFollowItFromBodyToBody) {
    Room("Room", {0, 0, 0}, {4, 3, 4})->GetGameObject().AddComponent<RigidBody>()->SetIsKinematic(true);
    const auto body = [&](const std::string& name) {
        GameObject* o = runtime.CreateGameObject(name);
        o->AddComponent<RigidBody>()->SetIsKinematic(true);
        o->AddComponent<Recorder>()->log = &log;
        return o;
    };
    GameObject* cart = body("Cart");
    GameObject* pod = body("Pod");
    GameObject* mount = runtime.CreateGameObject("Mount", nullptr, pod);
    // A box on its own to begin with, heard by nobody on its side.
    GameObject* box = runtime.CreateGameObject("Box");
    box->AddComponent<SphereCollider>()->SetRadius(0.25f);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Box", "Room stay Box"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Box"}));
    // Each move keeps the box where it is in the world, so the pair itself lasts.
    box->GetTransform().SetParent(&cart->GetTransform(), true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Box", "Cart stay Room"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Box", "Cart stay Room"}));
    box->GetTransform().SetParent(&pod->GetTransform(), true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Box", "Pod stay Room"}));
    box->GetTransform().SetParent(&mount->GetTransform(), true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Box", "Pod stay Room"}));
    // The mount, with the box on it, moved over to the cart.
    mount->GetTransform().SetParent(&cart->GetTransform(), true);
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Box", "Cart stay Room"}));
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Box", "Cart stay Room"}));
}

// Colliders elsewhere coming and going (a room's fog, a door, an object beside the walker) must
// not end the pairs of those standing still: only the pairs of what came or went change.
TEST_F(TriggerTest, OtherCollidersComingAndGoingLeaveStandingPairsAlone) {
    // The walker as characters are built: a kinematic body with its own trigger sensor on a child.
    GameObject* walker = runtime.CreateGameObject("Walker");
    walker->GetTransform().SetPosition({0, 0, 0});
    walker->AddComponent<RigidBody>()->SetIsKinematic(true);
    GameObject* sensor = runtime.CreateGameObject("Sensor", nullptr, walker);
    auto* sensorSphere = sensor->AddComponent<SphereCollider>();
    sensorSphere->SetRadius(0.25f);
    sensorSphere->SetIsTrigger(true);
    sensor->AddComponent<Recorder>()->log = &log;
    GameObject* beside = runtime.CreateGameObject("Beside", nullptr, walker);
    beside->GetTransform().SetLocalPosition({0, 0, -12});  // in no room
    beside->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    beside->SetActive(false);

    BoxCollider* fogA = Room("FogA", {20, 0, 0}, {4, 3, 4});
    Room("Plate", {0, 0, 0}, {1, 0.5f, 1});
    BoxCollider* fogB = Room("FogB", {-20, 0, 0}, {4, 3, 4});
    GameObject* door = runtime.CreateGameObject("Door");
    door->GetTransform().SetPosition({0, 0, 8});
    door->AddComponent<BoxCollider>()->SetSize({2, 3, 0.2f});
    Room("Hold", {0, 0, 0}, {6, 3, 6});
    StepOnce();
    TakeLog();
    StepOnce();
    const Lines standing = TakeLog();
    ASSERT_EQ(standing.size(), 4u);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a far room deactivated", [&] { fogA->GetGameObject().SetActive(false); }},
        {"a door's collider off", [&] { door->GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"a new trigger in a freed slot",
         [&] {
             Room("FogC", {40, 0, 0}, {2, 2, 2});
         }},
        {"the far room back", [&] { fogA->GetGameObject().SetActive(true); }},
        {"the door's collider on", [&] { door->GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"an object beside the walker on", [&] { beside->SetActive(true); }},
        {"another far room off and on",
         [&] {
             fogB->SetEnabled(false);
             fogB->SetEnabled(true);
         }},
        {"the object beside off", [&] { beside->SetActive(false); }},
        {"a collider made and destroyed",
         [&] {
             GameObject* crate = runtime.CreateGameObject("Crate");
             crate->AddComponent<BoxCollider>();
             runtime.DestroyImmediate(crate);
         }},
        {"the walker's body relinked", [&] { walker->GetComponent<RigidBody>()->SetIsKinematic(true); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(TakeLog(), Lines{});
        for (int step = 0; step < 2; ++step) {
            StepOnce();
            EXPECT_EQ(TakeLog(), standing);
        }
    }
}

// Bodies below a dynamic body ride along as it moves, and the simulation's writes leave their
// transforms keeping no world values: a move within it between two steps must still be seen, also
// when the body has just stopped.
TEST_F(TriggerTest, BodiesBelowAMovingDynamicBodyStillPairWithinIt) {
    GameObject* crate = runtime.CreateGameObject("Crate");
    crate->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = crate->AddComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    BoxCollider* sensor = Room("Sensor", {}, {1, 1, 1});
    sensor->GetTransform().SetParent(&crate->GetTransform(), false);
    sensor->GetTransform().SetLocalPosition({0, 0, -5});
    SphereCollider* probe = Mover("Probe", {});
    probe->GetTransform().SetParent(&crate->GetTransform(), false);
    probe->GetTransform().SetLocalPosition({0, 0, 5});
    StepOnce();
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    // It stops as the sensor moves: the step writes nothing more below it.
    body->SetVelocity({0, 0, 0});
    sensor->GetTransform().SetLocalPosition({0, 0, 5});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Sensor enter Probe", "Probe enter Sensor", "Sensor stay Probe", "Probe stay Sensor"}));
    body->SetVelocity({1, 0, 0});
    StepOnce();
    body->SetVelocity({0, 0, 0});
    sensor->GetTransform().SetLocalPosition({0, 0, -5});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Sensor stay Probe", "Probe stay Sensor", "Sensor exit Probe", "Probe exit Sensor"}));
}

// A ship carrying its rooms and crew: its flight alone moves everything aboard in the world, and
// the pairs aboard must follow only what moves within the ship.
class ShipTriggerTest : public TriggerTest {
protected:
    ShipTriggerTest() : ship(runtime.CreateGameObject("Ship")) {}

    template <class T>
    T* Aboard(T* collider, const Vector3& local) {
        collider->GetTransform().SetParent(&ship->GetTransform(), false);
        collider->GetTransform().SetLocalPosition(local);
        return collider;
    }

    // One step of flight: along, up and turning, so no world pose aboard stays the same.
    void FlyStep() {
        ++leg;
        ship->GetTransform().SetPositionAndRotation({3.0f * leg, 0.1f * leg, -2.0f * leg},
                                                    Quaternion::Euler(2.0f * leg, 10.0f * leg, 0));
        StepOnce();
    }

    GameObject* ship;
    int leg = 0;
};

TEST_F(ShipTriggerTest, PairsAboardFollowWhatMovesWithinTheFlyingShip) {
    BoxCollider* room = Aboard(Room("Room", {}, {4, 3, 4}), {0, 0, 0});
    SphereCollider* crew = Aboard(Mover("Crew", {}), {-5, 0, 0});
    FlyStep();
    FlyStep();
    EXPECT_EQ(TakeLog(), Lines{});
    crew->GetTransform().SetLocalPosition({-1, 0, 0});  // walks in while the ship flies
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Crew", "Crew enter Room", "Room stay Crew", "Crew stay Room"}));
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew", "Crew stay Room"}));
    crew->GetTransform().SetLocalPosition({5, 0, 0});  // walks out
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Crew", "Crew exit Room"}));
    room->GetTransform().SetLocalPosition({4, 0, 0});  // the room itself moves aboard, onto the crew
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Crew", "Crew enter Room", "Room stay Crew", "Crew stay Room"}));
    // A trigger moving on a moving part of the ship: the part carries it off the crew.
    GameObject* arm = runtime.CreateGameObject("Arm", nullptr, ship);
    room->GetTransform().SetParent(&arm->GetTransform(), true);
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crew", "Crew stay Room"}));
    arm->GetTransform().SetLocalPosition({0, 6, 0});
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Crew", "Crew exit Room"}));
    FlyStep();
    EXPECT_EQ(TakeLog(), Lines{});
}

// Two triggers that pair through a body: the pair belongs to the one made first, and either of
// them moving must start and end it.
TEST_F(ShipTriggerTest, TriggerPairsFollowEitherTriggerMovingAboard) {
    BoxCollider* first = Aboard(Room("First", {}, {2, 2, 2}), {0, 0, 0});
    SphereCollider* second = Aboard(Mover("Second", {}), {5, 0, 0});
    second->SetIsTrigger(true);
    FlyStep();
    EXPECT_EQ(TakeLog(), Lines{});
    const struct {
        const char* what;
        Collider* moving;
        Vector3 local;
        Lines expected;
    } moves[] = {
        {"the later one in",
         second,
         {0.5f, 0, 0},
         {"First enter Second", "Second enter First", "First stay Second", "Second stay First"}},
        {"the later one out", second, {5, 0, 0}, {"First exit Second", "Second exit First"}},
        {"the first one onto it",
         first,
         {5, 0, 0},
         {"First enter Second", "Second enter First", "First stay Second", "Second stay First"}},
        {"the first one off it", first, {0, 0, 0}, {"First exit Second", "Second exit First"}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        m.moving->GetTransform().SetLocalPosition(m.local);
        FlyStep();
        EXPECT_EQ(TakeLog(), m.expected);
    }
}

// The ship at rest: bodies whose transforms kept their world version keep their place in it, and
// every change within the ship below must still start or end a pair at the next step.
struct CrewOutJob {
    void Execute(size_t, TransformAccess& transform) const { transform.SetLocalPosition({-30, 0, 0}); }
};

TEST_F(ShipTriggerTest, PairsAboardAShipAtRestFollowEveryChangeWithinIt) {
    BoxCollider* room = Aboard(Room("Room", {}, {4, 3, 4}), {0, 0, 0});
    GameObject* deck = runtime.CreateGameObject("Deck", nullptr, ship);
    SphereCollider* crew = Mover("Crew", {});
    crew->GetTransform().SetParent(&deck->GetTransform(), false);
    crew->GetTransform().SetLocalPosition({-5, 0, 0});
    StepOnce();
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    const Lines enter{"Room enter Crew", "Crew enter Room", "Room stay Crew", "Crew stay Room"};
    const Lines stay{"Room stay Crew", "Crew stay Room"};
    const Lines exit{"Room exit Crew", "Crew exit Room"};
    const struct {
        const char* what;
        std::function<void()> change;
        Lines expected;
        bool inside;
    } changes[] = {
        {"the deck carries the crew in",
         [&] {
             deck->GetTransform().SetLocalPosition({4, 0, 0});
         },
         enter, true},
        {"the deck turns it out", [&] { deck->GetTransform().SetLocalRotation(Quaternion::Euler(0, 180, 0)); }, exit,
         false},
        {"the ship squeezed brings it in",
         [&] {
             ship->GetTransform().SetLocalScale({0.02f, 1, 1});
         },
         enter, true},
        {"the room's centre moved off it",
         [&] {
             room->SetCenter({0, 0, 10});
         },
         exit, false},
        {"the room's centre back",
         [&] {
             room->SetCenter({0, 0, 0});
         },
         enter, true},
        {"the ship's scale back",
         [&] {
             ship->GetTransform().SetLocalScale({1, 1, 1});
         },
         exit, false},
        {"the room moves aboard",
         [&] {
             room->GetTransform().SetLocalPosition({-5, 0, 0});
         },
         {},
         false},
        {"the crew put under the ship, in the room",
         [&] { crew->GetTransform().SetParent(&ship->GetTransform(), false); }, enter, true},
        {"the crew taken off the ship where it stands", [&] { crew->GetTransform().SetParent(nullptr, true); }, stay,
         true},
        {"the ship moves off",
         [&] {
             ship->GetTransform().SetPosition({20, 0, 0});
         },
         exit, false},
        {"the crew put under the ship again", [&] { crew->GetTransform().SetParent(&ship->GetTransform(), false); },
         enter, true},
        {"the crew's object off", [&] { crew->GetGameObject().SetActive(false); }, exit, false},
        {"the crew moved out while off, and on again",
         [&] {
             crew->GetTransform().SetLocalPosition({-30, 0, 0});
             crew->GetGameObject().SetActive(true);
         },
         {},
         false},
        {"the crew off, moved into the room, and on again",
         [&] {
             crew->GetGameObject().SetActive(false);
             crew->GetTransform().SetPosition(room->GetTransform().GetPosition());
             crew->GetGameObject().SetActive(true);
         },
         enter, true},
        {"a transform job moves the crew out",
         [&] {
             TransformAccessArray slots(std::vector<Transform*>{&crew->GetTransform()});
             ScheduleTransformJob(JobSystem::Of(runtime), CrewOutJob{}, slots).Complete();
         },
         exit, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        StepOnce();
        EXPECT_EQ(TakeLog(), c.expected);
        StepOnce();
        EXPECT_EQ(TakeLog(), c.inside ? stay : Lines{});
    }
}

// Bodies of different top-most objects: the ship flying past a dock in the world, with nothing
// moving aboard, enters and leaves it.
TEST_F(ShipTriggerTest, TheShipsFlightCarriesItsCrewIntoAndOutOfTriggersOutside) {
    Aboard(Mover("Crew", {}), {0, 0, 0});
    Aboard(Room("Hatch", {}, {1, 1, 1}), {0, 0, 3});
    ship->GetTransform().SetPosition({-10, 0, 0});
    Room("Dock", {0, 0, 0}, {4, 3, 4});
    GameObject* buoy = runtime.CreateGameObject("Buoy");
    buoy->GetTransform().SetPosition({0, 0, 3});
    buoy->AddComponent<SphereCollider>()->SetRadius(0.25f);
    buoy->AddComponent<RigidBody>()->SetIsKinematic(true);
    StepOnce();
    EXPECT_EQ(TakeLog(), Lines{});
    ship->GetTransform().SetPosition({-0.4f, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Hatch enter Buoy", "Dock enter Crew", "Crew enter Dock", "Hatch stay Buoy",
                                "Dock stay Crew", "Crew stay Dock"}));
    ship->GetTransform().SetPosition({0.3f, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Hatch stay Buoy", "Dock stay Crew", "Crew stay Dock"}));
    ship->GetTransform().SetPosition({10, 0, 0});
    StepOnce();
    EXPECT_EQ(TakeLog(), (Lines{"Hatch exit Buoy", "Dock exit Crew", "Crew exit Dock"}));
}

// Changes that move nothing in its frame yet change what touches: each must be seen at the next
// step while the ship flies on.
TEST_F(ShipTriggerTest, ChangesBesideMovesAreSeenWhileTheShipFlies) {
    Aboard(Room("Room", {}, {4, 3, 4}), {0, 0, 0});
    SphereCollider* crew = Aboard(Mover("Crew", {}), {0, 0, 3});
    FlyStep();
    EXPECT_EQ(TakeLog(), Lines{});

    // Squeezed along its length, the ship brings the crew's round body into the room.
    ship->GetTransform().SetLocalScale({1, 1, 0.2f});
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Crew", "Crew enter Room", "Room stay Crew", "Crew stay Room"}));
    ship->GetTransform().SetLocalScale({1, 1, 1});
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Crew", "Crew exit Room"}));

    // A box grown into the room, nothing moved.
    GameObject* crateObject = runtime.CreateGameObject("Crate");
    crateObject->AddComponent<RigidBody>()->SetIsKinematic(true);
    BoxCollider* crate = Aboard(crateObject->AddComponent<BoxCollider>(), {0, 0, 4});
    crate->SetSize({0.2f, 0.2f, 0.2f});
    FlyStep();
    EXPECT_EQ(TakeLog(), Lines{});
    crate->SetSize({0.2f, 0.2f, 4.2f});
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Crate", "Room stay Crate"}));

    // A layer change leaves the pair standing; the collider switched off and back on in its place
    // starts it again.
    crate->GetGameObject().SetLayer(7);
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crate"}));
    crate->SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Crate"}));
    crate->SetEnabled(true);
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Crate", "Room stay Crate"}));
    // A collider made where the room already is.
    SphereCollider* visitor = Aboard(Mover("Visitor", {}), {1, 0, 0});
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Visitor", "Visitor enter Room", "Room stay Crate", "Room stay Visitor",
                                "Visitor stay Room"}));

    // Taken off the ship where it stands: the ship flies on and leaves it behind.
    crew->GetTransform().SetLocalPosition({0, 0, 1});
    FlyStep();
    TakeLog();
    crew->GetTransform().SetParent(nullptr, true);
    FlyStep();  // still in the room's corner
    TakeLog();
    FlyStep();
    EXPECT_EQ(TakeLog(),
              (Lines{"Room exit Crew", "Crew exit Room", "Room stay Crate", "Room stay Visitor", "Visitor stay Room"}));

    // A collider without a body put, where it stands, under a part that has one: it counts now.
    GameObject* plate = runtime.CreateGameObject("Plate");
    Aboard(plate->AddComponent<BoxCollider>(), {-1, 0, 0})->SetSize({0.2f, 0.2f, 0.2f});
    GameObject* mount = runtime.CreateGameObject("Mount", nullptr, ship);
    mount->AddComponent<RigidBody>()->SetIsKinematic(true);
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crate", "Room stay Visitor", "Visitor stay Room"}));
    plate->GetTransform().SetParent(&mount->GetTransform(), false);
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room enter Plate", "Room stay Crate", "Room stay Visitor", "Visitor stay Room",
                                "Room stay Plate"}));

    // The visitor's collider off and its place in the world's list taken by a collider far off: a
    // move in the room must not bring the one far off in.
    visitor->SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Lines{"Room exit Visitor", "Visitor exit Room"}));
    Aboard(runtime.CreateGameObject("FarOff")->AddComponent<BoxCollider>(), {0, 40, 0});
    crate->GetTransform().SetLocalPosition({0, 0, 3.9f});
    FlyStep();
    EXPECT_EQ(TakeLog(), (Lines{"Room stay Crate", "Room stay Plate"}));
}

}  // namespace
}  // namespace engine
