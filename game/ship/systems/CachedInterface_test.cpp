#include "game/ship/systems/CachedInterface.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

struct IGlow {
    virtual ~IGlow() = default;
    virtual int Brightness() const = 0;
};
struct Lamp : engine::Component, IGlow {
    int Brightness() const override { return brightness; }
    int brightness = 0;
};
struct Crate : engine::Component {};

// The kept cast follows the handle: a retargeted handle, a target that died, one replaced by an
// object of another type, and a target that does not implement the interface.
TEST(CachedInterfaceTest, TheKeptCastFollowsWhatTheHandleNames) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("S");
    engine::GameObject* object = runtime.CreateGameObject("lamps", scene);
    Lamp* first = object->AddComponent<Lamp>();
    first->brightness = 1;
    Lamp* second = object->AddComponent<Lamp>();
    second->brightness = 2;
    Crate* crate = object->AddComponent<Crate>();

    CachedInterface<IGlow> glow;
    engine::Handle<engine::Component> handle;
    EXPECT_EQ(glow.Get(handle), nullptr);
    handle = first;
    EXPECT_EQ(glow.Get(handle)->Brightness(), 1);
    EXPECT_EQ(glow.Get(handle), static_cast<IGlow*>(first));
    handle = second;
    EXPECT_EQ(glow.Get(handle)->Brightness(), 2) << "a retargeted handle is cast again";
    handle = crate;
    EXPECT_EQ(glow.Get(handle), nullptr) << "not every component implements it";

    handle = first;
    EXPECT_EQ(glow.Get(handle)->Brightness(), 1);
    runtime.DestroyImmediate(first);
    EXPECT_EQ(glow.Get(handle), nullptr) << "a dead target is no interface";
    // A new object may reuse the dead one's memory; the handle to it is a new one all the same.
    handle = object->AddComponent<Crate>();
    EXPECT_EQ(glow.Get(handle), nullptr);
}

}  // namespace
