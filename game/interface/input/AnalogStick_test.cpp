/*
 * Drives a stick with scripted touches and checks what it sends, where its knob goes and how its
 * arrow looks. The fixture builds the stick and a camera on the interface layer, steps once so
 * that Start has run, and empties the list of outputs. The drag tests then alternate script calls
 * with Step, one touch phase per frame. The last test needs no touch and works on a bare runtime.
 */
#include "game/interface/input/AnalogStick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/sprites/SlicedSprite.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace {

// A stick on the interface layer at the screen's centre, its knob travelling 50 pixels.
class AnalogStickTest : public interface_test::InterfaceFixture {
protected:
    AnalogStickTest() {
        MakeCamera("UICamera", engine::LayerMask::FromLayer(ui));
        engine::GameObject* o = runtime.CreateGameObject("Stick");
        // Held inactive until SetUp has handed over the parts, so the stick starts with all of
        // them in place.
        o->SetActive(false);
        o->SetLayer(ui);
        o->GetTransform().SetPosition({400, 300, 0});
        // Reaches 60 to each side of the centre, from x 340 to 460.
        o->AddComponent<engine::BoxCollider>()->SetSize({120, 120, 1});
        knob = runtime.CreateGameObject("Knob", nullptr, o);
        knob->GetTransform().SetLocalPosition({0, 0, -1});
        pivot = runtime.CreateGameObject("Pivot", nullptr, o);
        feedback = runtime.CreateGameObject("Arrow", nullptr, &*pivot)->AddComponent<engine::SlicedSprite>();
        // Starts at alpha 0, so a visible arrow can only come from a push.
        feedback->SetColor({1, 0.5f, 0.25f, 0});
        stick = o->AddComponent<AnalogStick>();
        stick->SetUp(&o->GetTransform(), &knob->GetTransform(), &pivot->GetTransform(), feedback, 50.0f);
        o->SetActive(true);
        // Brings the newly placed collider into the physics, where the touch's ray looks for it.
        engine::Physics::SyncTransforms();
        stick->OnInputAxis.Subscribe([this](float x, float y) { outputs.push_back({x, y}); });
        Step();
        // Drops the zero that the idle first step sends.
        outputs.clear();
    }

    // Members exist before the constructor's body runs, so the message Start logs in the first
    // step is caught.
    engine::LogCapture logCapture;
    engine::GameObject* knob = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::SlicedSprite* feedback = nullptr;
    AnalogStick* stick = nullptr;
    std::vector<engine::Vector2> outputs;
};

TEST_F(AnalogStickTest, WithoutSystemDataTheSensitivityStaysOne) {
    EXPECT_EQ(stick->GetOutputSensitivity(), 1.0f);
    EXPECT_TRUE(logCapture.Contains("default sensitivity"));
}

TEST_F(AnalogStickTest, DraggedToTwiceItsTravelTheAxisHasLengthOneAndTheOutputTheSensitivity) {
    // 0.5 maps to 0.75 + 5.25 * 0.5 = 3.375, the output length expected below.
    stick->SetOutputSensitivity(0.5f);
    const float knobDepth = knob->GetTransform().GetLocalPosition().z;
    script.TouchDown(0, {400, 300});
    Step();
    EXPECT_TRUE(stick->IsDragging());
    script.TouchMove(0, {400 + 60, 300 + 80});  // 100 pixels out, twice the travel
    Step();
    // The finger's (60, 80) has length 100, so the axis is (0.6, 0.8) and the knob stops at 50
    // times that.
    const engine::Vector2 axis = stick->GetAxisOutput();
    EXPECT_NEAR(axis.Magnitude(), 1.0f, 1e-5);
    EXPECT_NEAR(axis.x, 0.6f, 1e-5);
    ASSERT_FALSE(outputs.empty());
    EXPECT_NEAR(outputs.back().Magnitude(), 3.375f, 1e-4);
    const engine::Vector3 knobAt = knob->GetTransform().GetLocalPosition();
    EXPECT_NEAR(knobAt.x, 30.0f, 1e-3);
    EXPECT_NEAR(knobAt.y, 40.0f, 1e-3);
    EXPECT_EQ(knobAt.z, knobDepth) << "a drag keeps the knob's depth";
    // The arrow points along the push (atan2 - 90 degrees) and starts to show.
    EXPECT_NEAR(pivot->GetTransform().GetLocalEulerAngles().z, 53.1301f - 90.0f + 360.0f, 1e-2);
    EXPECT_GT(feedback->GetColor().a, 0.0f);
    // The fixture's red is unchanged, as fading writes only the alpha.
    EXPECT_EQ(feedback->GetColor().r, 1.0f);

    script.TouchUp(0);
    Step();
    EXPECT_FALSE(stick->IsDragging());
    // Each frame covers a share of the remaining way, so the knob needs several frames and ends
    // near the centre, not exactly on it.
    Step(10);
    EXPECT_EQ(outputs.back(), engine::Vector2(0, 0));
    EXPECT_LT(knob->GetTransform().GetLocalPosition().Magnitude(), 2.0f) << "the knob springs back";
}

TEST_F(AnalogStickTest, ATouchThatBeginsOffTheStickNeverDragsIt) {
    script.TouchDown(0, {700, 300});
    Step();
    // Crossing the stick is not enough, because only the Began phase tests the collider.
    script.TouchMove(0, {400, 300});
    Step();
    script.TouchMove(0, {450, 300});
    Step();
    EXPECT_FALSE(stick->IsDragging());
    // One output per step, as an idle stick keeps reporting zero.
    ASSERT_EQ(outputs.size(), 3u);
    for (const engine::Vector2& o : outputs) EXPECT_EQ(o, engine::Vector2(0, 0));
}

TEST_F(AnalogStickTest, AStickWithoutTravelReportsNoPushInsteadOfNaN) {
    // Zero would divide by zero and a negative travel describes no circle; both count as no
    // travel.
    for (const float travel : {0.0f, -5.0f}) {
        SCOPED_TRACE(travel);
        stick->SetUp(&stick->GetTransform(), &knob->GetTransform(), &pivot->GetTransform(), feedback, travel);
        outputs.clear();
        script.TouchDown(0, {400, 300});
        Step();
        script.TouchMove(0, {460, 380});
        Step();
        // The drag itself still begins; just its push is empty.
        ASSERT_TRUE(stick->IsDragging());
        EXPECT_EQ(stick->GetAxisOutput(), engine::Vector2(0, 0));
        ASSERT_FALSE(outputs.empty());
        for (const engine::Vector2& o : outputs) EXPECT_EQ(o, engine::Vector2(0, 0));
        // A NaN would stay in the alpha once there, since each value is eased from the last.
        EXPECT_TRUE(std::isfinite(feedback->GetColor().a));
        const engine::Vector3 knobAt = knob->GetTransform().GetLocalPosition();
        EXPECT_EQ(knobAt.x, 0.0f);
        EXPECT_EQ(knobAt.y, 0.0f);
        // Lifts the finger so that the next travel begins with a fresh touch.
        script.TouchUp(0);
        Step();
    }
}

TEST(AnalogStickSensitivity, TheOptionMapsOntoTheOutputRangeAndIsClamped) {
    const std::pair<float, float> cases[] = {{-1.0f, 0.75f}, {0.0f, 0.75f}, {0.5f, 3.375f}, {1.0f, 6.0f}, {2.0f, 6.0f}};
    engine::Runtime runtime;
    // Never stepped: the mapping needs no parts, camera or touch.
    auto* stick = runtime.CreateGameObject("Stick")->AddComponent<AnalogStick>();
    for (const auto& [normalised, expected] : cases) {
        stick->SetOutputSensitivity(normalised);
        EXPECT_FLOAT_EQ(stick->GetOutputSensitivity(), expected) << normalised;
    }
}

}  // namespace
