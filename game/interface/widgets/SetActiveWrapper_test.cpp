#include "game/interface/widgets/SetActiveWrapper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

// The engine call shows where the wrapper's state and the object's flag have drifted apart: an
// asked engine sets the flag back to the wrapper's value, a skipped call leaves the drift.
class SetActiveWrapperTest : public ::testing::Test {
protected:
    SetActiveWrapper* Make(bool active) {
        engine::GameObject* o = runtime.CreateGameObject("Part");
        SetActiveWrapper* wrapper = o->AddComponent<SetActiveWrapper>();
        o->SetActive(active);
        return wrapper;
    }
    static bool Flag(SetActiveWrapper* w) { return w->GetGameObject().GetActiveSelf(); }

    engine::Runtime runtime;
};

TEST_F(SetActiveWrapperTest, TheFirstSetAlwaysReachesTheEngine) {
    // A new wrapper holds false; its first false must still switch an active object off.
    SetActiveWrapper* wrapper = Make(true);
    EXPECT_FALSE(wrapper->HasEverBeenSet());
    wrapper->SetActiveFast(false);
    EXPECT_FALSE(Flag(wrapper));
    EXPECT_TRUE(wrapper->HasEverBeenSet());
    EXPECT_FALSE(wrapper->IsActive());
}

TEST_F(SetActiveWrapperTest, RepeatingTheStateSkipsTheEngineAndAChangeReachesIt) {
    SetActiveWrapper* wrapper = Make(true);
    wrapper->SetActiveFast(true);
    wrapper->GetGameObject().SetActive(false);  // drift behind the wrapper's back
    wrapper->SetActiveFast(true);
    EXPECT_FALSE(Flag(wrapper)) << "the same state again must not call the engine";
    wrapper->SetActiveFast(false);
    wrapper->SetActiveFast(true);
    EXPECT_TRUE(Flag(wrapper));
    EXPECT_TRUE(wrapper->IsActive());
}

TEST_F(SetActiveWrapperTest, InitTakesTheObjectsOwnFlagAsTheStateSet) {
    struct Case {
        bool objectActive;
        bool initialState;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SetActiveWrapper* wrapper = Make(c.objectActive);
        wrapper->Init(c.initialState);
        EXPECT_EQ(Flag(wrapper), c.initialState) << c.objectActive << " " << c.initialState;
        EXPECT_EQ(wrapper->IsActive(), c.initialState);
        EXPECT_TRUE(wrapper->HasEverBeenSet());
        // Init counted as a set: repeating the state afterwards is skipped.
        wrapper->GetGameObject().SetActive(!c.initialState);
        wrapper->SetActiveFast(c.initialState);
        EXPECT_EQ(Flag(wrapper), !c.initialState);
    }
}

}  // namespace
