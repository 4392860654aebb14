/*
 * Plays scripted touches on a button with a hold time of one second and counts the finished holds,
 * clicks and sounds that come out. One test holds to the end; the other cuts the hold short, first
 * by letting go and then by disabling the button. The step counts rely on 30 frames making up a
 * second.
 */
#include "game/interface/buttons/HoldDownProgressButton.h"

#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

class HoldDownProgressButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        button = MakeButton<HoldDownProgressButton>("Hold", {200, 200}, {120, 40},
                                                    [this](HoldDownProgressButton& b, engine::GameObject& o) {
                                                        b.SetLooks(AddFace(o), AddLabel(o), "std", "down", "off");
                                                        b.m_holdTime = 1.0f;
                                                    });
        button->OnChargeFinish.Subscribe([this] { ++fired; });
        button->OnClick.Subscribe([this] { ++clicks; });
        Sounds();
    }
    HoldDownProgressButton* button = nullptr;
    int fired = 0;
    int clicks = 0;
};

TEST_F(HoldDownProgressButtonTest, HeldForItsTimeItFiresOnceAndTheReleaseIsNoClick) {
    const int32_t finger = NextFinger();
    // Five units to the side of the button's position, within its 120 x 40 size.
    script.TouchDown(finger, {205, 200});
    Step(15);
    EXPECT_TRUE(button->IsHeldDown());
    EXPECT_EQ(fired, 0) << "half the hold time";
    // 15 + 20 = 35 frames, past the 30 that complete the hold.
    Step(20);
    EXPECT_EQ(fired, 1);
    Step(30);
    EXPECT_EQ(fired, 1) << "holding on fires nothing more";
    script.TouchUp(finger);
    Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsHeldDown());
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), HoldDownProgressButton::c_startEvent), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), HoldDownProgressButton::c_completeEvent), 1);
    // The finger lifted after the hold had finished, so its release is not an early end.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), HoldDownProgressButton::c_stopEvent), 0);
}

TEST_F(HoldDownProgressButtonTest, LettingGoEarlyOrBeingDisabledResetsTheHold) {
    int32_t finger = NextFinger();
    // The script lets go by itself after 20 frames, two thirds of the hold, so the 25 steps below
    // cover both the press and the release.
    script.TouchDown(finger, {205, 200}).Wait(20).TouchUp(finger);
    Step(25);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(button->GetProgress(), 0.0f);
    std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), HoldDownProgressButton::c_stopEvent), 1);

    finger = NextFinger();
    script.TouchDown(finger, {205, 200});
    Step(20);
    // The finger stays down. If time still counted, the 30 frames that follow would bring the
    // total to 50, well past the hold.
    button->SetInteractionEnabled(false);
    Step(30);
    EXPECT_EQ(fired, 0) << "a disabled button never completes its hold";
    EXPECT_FALSE(button->IsHeldDown());
    script.TouchUp(finger);
    Step(2);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace interface_test
