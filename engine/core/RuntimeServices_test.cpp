#include "engine/core/RuntimeServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InstallableService.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSlot.h"

namespace {

std::vector<std::string>& Gone() {
    static std::vector<std::string> gone;
    return gone;
}

struct First {
    ~First() { Gone().push_back("first"); }
    int value = 0;
};
struct Second {
    ~Second() { Gone().push_back("second"); }
};

TEST(RuntimeServicesTest, OneOfEachTypeMadeOnFirstUseAndGoneWithTheRuntimeNewestFirst) {
    Gone().clear();
    EXPECT_EQ(engine::RuntimeServices::Current(), nullptr);
    {
        engine::Runtime runtime;
        engine::RuntimeServices& services = runtime.GetServices();
        EXPECT_EQ(engine::RuntimeServices::Current(), &services);
        EXPECT_EQ(services.Find<First>(), nullptr);
        services.Get<First>().value = 7;
        services.Get<Second>();
        EXPECT_EQ(&services.Get<First>(), services.Find<First>());
        EXPECT_EQ(services.Get<First>().value, 7);
        EXPECT_TRUE(Gone().empty());
    }
    EXPECT_EQ(Gone(), (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(engine::RuntimeServices::Current(), nullptr);
}

// A runtime made after another (every test makes its own) starts without the earlier one's state,
// and one made beside another keeps its own.
TEST(RuntimeServicesTest, EachRuntimeHasItsOwn) {
    {
        engine::Runtime earlier;
        earlier.GetServices().Get<First>().value = 3;
    }
    engine::Runtime outer;
    EXPECT_EQ(outer.GetServices().Find<First>(), nullptr);
    outer.GetServices().Get<First>().value = 1;
    {
        engine::Runtime inner;
        EXPECT_EQ(engine::RuntimeServices::Current(), &inner.GetServices());
        EXPECT_EQ(inner.GetServices().Get<First>().value, 0);
    }
    EXPECT_EQ(engine::RuntimeServices::Current(), &outer.GetServices());
    EXPECT_EQ(outer.GetServices().Get<First>().value, 1);
}

struct Answer {
    virtual ~Answer() = default;
    virtual int Value() const { return 0; }  // the quiet default
};
struct Fixed : Answer {
    explicit Fixed(int v) : value(v) {}
    int Value() const override { return value; }
    int value;
};
struct Asked : engine::InstallableService<Asked> {
    virtual ~Asked() = default;
    virtual int Value() const { return 0; }
};
struct AskedFixed : Asked {
    int Value() const override { return 5; }
};

// The newest provider answers; withdrawing any provider leaves the others in order, and a
// provider withdrawn twice or never provided changes nothing. Each runtime has its own slot.
TEST(RuntimeServicesTest, ProvidedServicesAnswerNewestFirstUntilWithdrawn) {
    engine::Runtime runtime;
    engine::RuntimeServices& services = runtime.GetServices();
    Fixed one(1), two(2), three(3);
    EXPECT_EQ(services.Provided<Answer>(), nullptr);
    services.Provide<Answer>(&one);
    services.Provide<Answer>(&two);
    services.Provide<Answer>(&three);
    EXPECT_EQ(services.Provided<Answer>()->Value(), 3);
    services.Withdraw<Answer>(&two);
    EXPECT_EQ(services.Provided<Answer>()->Value(), 3);
    services.Withdraw<Answer>(&three);
    EXPECT_EQ(services.Provided<Answer>()->Value(), 1);
    services.Withdraw<Answer>(&three);
    services.Provide<Answer>(&one);  // already there: still one entry
    services.Withdraw<Answer>(&one);
    EXPECT_EQ(services.Provided<Answer>(), nullptr);
    EXPECT_EQ(services.Find<Answer>(), nullptr) << "provided services are not owned ones";

    // An installable interface reads the current runtime's slot, or its quiet default.
    AskedFixed fixed;
    Asked::Provide(&fixed);
    EXPECT_EQ(Asked::Get().Value(), 5);
    {
        engine::Runtime inner;
        EXPECT_EQ(Asked::Get().Value(), 0) << "another runtime keeps the default";
    }
    EXPECT_EQ(Asked::Get().Value(), 5);
    Asked::Withdraw(&fixed);
    EXPECT_EQ(Asked::Get().Value(), 0);
}

struct Radio : engine::SlottedComponent<Radio> {
    int channel = 0;
};

// The slot finds the oldest one on an active object without walking the scenes, skips inactive
// ones, forgets destroyed ones and lists all active ones.
TEST(RuntimeServicesTest, TheSceneSlotFindsTheOldestActiveMemberWithoutAScan) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("S");
    EXPECT_EQ(Radio::FindInSlot(), nullptr);
    engine::GameObject* first = runtime.CreateGameObject("first", scene);
    first->AddComponent<Radio>()->channel = 1;
    engine::GameObject* second = runtime.CreateGameObject("second", scene);
    second->AddComponent<Radio>()->channel = 2;
    const uint64_t scans = runtime.GetSceneScanCount();

    EXPECT_EQ(Radio::FindInSlot()->channel, 1);
    first->SetActive(false);
    EXPECT_EQ(Radio::FindInSlot()->channel, 2);
    first->SetActive(true);
    std::vector<Radio*> all;
    engine::SceneSlot<Radio>::FindAllActive(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->channel, 2);
    runtime.DestroyImmediate(first);
    EXPECT_EQ(Radio::FindInSlot()->channel, 2);
    EXPECT_EQ(runtime.GetSceneScanCount(), scans);
    EXPECT_EQ(runtime.FindObjectOfType<Radio>()->channel, 2);
    EXPECT_EQ(runtime.GetSceneScanCount(), scans + 1) << "a walk of the scenes counts";
}

// A narrow interface a component implements beside its other bases, so the slot's member sits at
// an offset inside the component.
struct Beacon : engine::SlotMember<Beacon> {
    virtual int Code() const = 0;
};
struct BeaconLamp : engine::Component, Beacon {
    // Asks its own slot while it is still being made: nothing whole may be found or kept yet.
    BeaconLamp() { foundWhileMade = engine::SceneSlot<Beacon>::FindActive(); }
    int Code() const override { return code; }
    Beacon* foundWhileMade = nullptr;
    int code = 0;
};
// A member that is not a component is never found.
struct LooseBeacon : Beacon {
    int Code() const override { return -1; }
};

// The slot keeps each member's cast once known: members found before still drop out when their
// object goes inactive in its hierarchy or is destroyed, and one asked about while being made is
// found once whole.
TEST(RuntimeServicesTest, TheSceneSlotStillSkipsMembersThatStoppedBeingActiveOnceKnown) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("S");
    LooseBeacon loose;
    engine::GameObject* parent = runtime.CreateGameObject("parent", scene);
    engine::GameObject* child = runtime.CreateGameObject("child", scene, parent);
    BeaconLamp* childLamp = child->AddComponent<BeaconLamp>();
    childLamp->code = 1;
    EXPECT_EQ(childLamp->foundWhileMade, nullptr);
    engine::GameObject* other = runtime.CreateGameObject("other", scene);
    other->AddComponent<BeaconLamp>()->code = 2;

    std::vector<Beacon*> all;
    engine::SceneSlot<Beacon>::FindAllActive(all);
    ASSERT_EQ(all.size(), 2u) << "the loose member is no component";
    EXPECT_EQ(all[0], static_cast<Beacon*>(childLamp)) << "the member's own address, not the component's";
    EXPECT_EQ(all[0]->Code(), 1);
    EXPECT_EQ(all[1]->Code(), 2);

    parent->SetActive(false);
    EXPECT_EQ(engine::SceneSlot<Beacon>::FindActive()->Code(), 2) << "an inactive parent hides a known member";
    parent->SetActive(true);
    EXPECT_EQ(engine::SceneSlot<Beacon>::FindActive()->Code(), 1);
    runtime.DestroyImmediate(child);
    EXPECT_EQ(engine::SceneSlot<Beacon>::FindActive()->Code(), 2) << "a destroyed member leaves the slot";
    runtime.DestroyImmediate(other);
    EXPECT_EQ(engine::SceneSlot<Beacon>::FindActive(), nullptr);
}

}  // namespace
