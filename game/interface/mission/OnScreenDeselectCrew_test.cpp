/*
 * Taps a real button through the widget fixture and counts how often the fake hub is asked to
 * clear the selection. The hub sits in an optional, so a test can end one mission and begin
 * another while button and binding live on. The binding gets its button while inactive, because it
 * subscribes in OnEnable.
 */
#include "game/interface/mission/OnScreenDeselectCrew.h"

#include <optional>

#include "game/interface/testing/MissionSeamFakes.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

class OnScreenDeselectCrewTest : public WidgetFixture {
protected:
    void SetUp() override {
        hub.emplace();
        button = MakeButton<TwoStateButton>(
            "Deselect", {300, 300}, {100, 40}, [this](TwoStateButton& b, engine::GameObject& o) {
                b.SetLooks(AddFace(o), AddLabel(o), "std", "hl", "down", "downhl", "off");
            });
        engine::GameObject* owner = runtime.CreateGameObject("Binding");
        owner->SetActive(false);
        binding = owner->AddComponent<OnScreenDeselectCrew>();
        binding->SetButton(button);
        owner->SetActive(true);
    }

    std::optional<mission_fakes::FakeHub> hub;
    TwoStateButton* button = nullptr;
    OnScreenDeselectCrew* binding = nullptr;
};

TEST_F(OnScreenDeselectCrewTest, AClickClearsTheSelectionOnlyWhileEnabled) {
    Tap({300, 300});
    EXPECT_EQ(hub->clearSelectionCalls, 1);
    binding->SetEnabled(false);
    Tap({300, 300});
    EXPECT_EQ(hub->clearSelectionCalls, 1);
    // A subscription left over from an earlier enabling would make the next tap count more than
    // once and take the total past 2.
    binding->SetEnabled(true);
    binding->SetEnabled(false);
    binding->SetEnabled(true);
    Tap({300, 300});
    EXPECT_EQ(hub->clearSelectionCalls, 2) << "one subscription per enabling";
}

// The hub is looked up at each click: a click between missions reaches nothing (not a hub that
// is gone), and the next mission's hub gets the clicks made during it.
TEST_F(OnScreenDeselectCrewTest, EachClickReachesTheHubOfTheMissionRunningThen) {
    // This separate listener tells a tap that missed the button from one that found no hub.
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    hub.reset();
    Tap({300, 300});
    EXPECT_EQ(clicks, 1) << "the tap reached the button";
    // The new hub counts from 0, so the final 1 can only come from the second tap.
    hub.emplace();
    EXPECT_EQ(hub->clearSelectionCalls, 0) << "the click between missions went nowhere";
    Tap({300, 300});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(hub->clearSelectionCalls, 1);
}

}  // namespace
}  // namespace interface_test
