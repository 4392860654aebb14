// The panel of an away station: a switch display flips its switch, lights while it is on, and a
// timed switch cannot be pressed until its timer ends; the panel pairs its displays with the
// station's switches and consoles up to the shorter list, and left-over displays stand for nothing.
#include "game/awayteam/objects/StationPanelAwayTeamStation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioLayer.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/objects/AwayTeamStation.h"
#include "game/awayteam/objects/AwayTeamStationButton.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationButtonDisplay.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationHackDisplay.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

// Runs real displays and a real panel inside a StationTestWorld, clicks their buttons, steps time
// and reads the outcome from the widgets and switches. ShownText records the last text it was
// given, which lets a test compare what a display wrote with the switch's own texts. The fixture
// seats a character at a station and builds switches, displays and consoles by name. One test
// follows a toggling and a timed switch through presses; the other sets the same panel up twice
// with different lists.
class ShownText : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override { shown = text; }
    ProcessedStringPtr shown;
};

// GoogleTest builds a new fixture for each test, so the world, its station and any manager made in
// it belong to one test alone.
class AwayStationPanel : public ::testing::Test {
protected:
    void SetUp() override {
        station = world.Make<AwayTeamStation>("Station");
        world.Seat(station, "Hacker");
        // One step passes before the test body, so each test begins in a world that has already
        // run a frame.
        Step();
    }
    void Step() { world.runtime.Step(c_step); }

    // The texts are built from the name: "Vent" gives Vent_label, Vent_on and Vent_off. They
    // differ between switches and between states, so a display that took the wrong one fails the
    // comparison.
    AwayTeamStationButton* Switch(const std::string& name) {
        auto* trigger = world.Make<AwayTeamStationButton>(name);
        trigger->m_label = name + "_label";
        trigger->m_enabledText = name + "_on";
        trigger->m_disabledText = name + "_off";
        return trigger;
    }
    // A display with its button and labels, its references set before it wakes.
    StationPanelAwayTeamStationButtonDisplay* Display(const std::string& name) {
        engine::GameObject* object = world.runtime.CreateGameObject(name, world.scene);
        // The object is held inactive because the display's Awake subscribes to m_button. If it
        // woke before the button was assigned, it would subscribe to nothing and clicks would not
        // reach the switch.
        object->SetActive(false);
        auto* display = object->AddComponent<StationPanelAwayTeamStationButtonDisplay>();
        auto* button = world.Make<TwoStateButton>(name + "Button", object);
        auto* buttonText = world.Make<ShownText>(name + "ButtonText", object);
        // The button is given the recording text here, which is what ButtonText gets back through
        // GetTextSetter.
        button->SetLooks(nullptr, buttonText, "std", "hl", "down", "downhl", "off");
        display->m_button = button;
        display->m_triggerLabel = world.Make<ShownText>(name + "Label", object);
        object->SetActive(true);
        return display;
    }
    AwayTeamStationHackable* Console(const std::string& name) {
        auto* console = world.Make<AwayTeamStationHackable>(name);
        // The hackable object sits on the console's own game object, and the console reaches it
        // through this reference.
        console->m_hackableObject = console->GetGameObject().AddComponent<HackableObject>();
        return console;
    }
    // The cast yields null for any other kind of text, so this and ButtonText are meant for
    // displays built by Display.
    static const ShownText* Label(const StationPanelAwayTeamStationButtonDisplay& d) {
        return dynamic_cast<const ShownText*>(d.m_triggerLabel.Get());
    }
    static const ShownText* ButtonText(const StationPanelAwayTeamStationButtonDisplay& d) {
        return dynamic_cast<const ShownText*>(d.m_button->GetTextSetter());
    }

    // 1/64 is exact in binary, so adding it up brings no rounding error here: 64 steps make
    // exactly one second.
    static constexpr float c_step = 1.0f / 64;
    station_test::World world;
    engine::AudioLayer audio;
    AwayTeamStation* station = nullptr;
};

TEST_F(AwayStationPanel, ASwitchFlipsLightsWhileOnAndATimedOneWaitsForItsTimer) {
    AwayTeamStationButton* toggle = Switch("Lights");
    AwayTeamStationButton* timed = Switch("Vent");
    timed->m_shouldDisableAfterTimer = true;
    timed->m_disableAfterTime = 1.0f;
    StationPanelAwayTeamStationButtonDisplay* lights = Display("LightsDisplay");
    StationPanelAwayTeamStationButtonDisplay* vent = Display("VentDisplay");
    lights->Setup(toggle);
    vent->Setup(timed);
    // Setup ends in a Refresh, so these hold without a step in between.
    EXPECT_EQ(Label(*lights)->shown, toggle->GetLabel());
    EXPECT_EQ(ButtonText(*lights)->shown, toggle->GetDisabledText());
    EXPECT_FALSE(lights->m_button->IsHighlighted());
    EXPECT_TRUE(lights->m_button->IsInteractionEnabled());

    // The click runs DoToggle, which redraws after the flip, so the light and text are checked in
    // the same frame.
    lights->m_button->DoOnClick();
    EXPECT_TRUE(toggle->GetState());
    EXPECT_TRUE(lights->m_button->IsHighlighted());
    EXPECT_EQ(ButtonText(*lights)->shown, toggle->GetEnabledText());
    lights->m_button->DoOnClick();
    EXPECT_FALSE(toggle->GetState()) << "a toggling switch goes off on the second press";
    EXPECT_FALSE(lights->m_button->IsHighlighted());

    vent->m_button->DoOnClick();
    EXPECT_TRUE(timed->GetState());
    EXPECT_TRUE(vent->m_button->IsHighlighted());
    EXPECT_FALSE(vent->m_button->IsInteractionEnabled()) << "only its timer turns it off";
    // Calls the handler directly, past the disabled button, to reach the CanBePressed check inside
    // DoToggle.
    vent->DoToggle();
    EXPECT_TRUE(timed->GetState()) << "a press that gets through anyway changes nothing";
    // The loop takes 77 steps, as 76/64 = 1.1875 is still below 1.2. That is about 1.203 seconds,
    // comfortably past the switch's one-second timer.
    for (float t = 0.0f; t < 1.2f; t += c_step) Step();
    EXPECT_FALSE(timed->GetState());
    EXPECT_FALSE(vent->m_button->IsHighlighted()) << "the display follows the switch each frame";
    EXPECT_TRUE(vent->m_button->IsInteractionEnabled());
    EXPECT_EQ(ButtonText(*vent)->shown, timed->GetDisabledText());
}

TEST_F(AwayStationPanel, DisplaysPairWithTheStationsSwitchesAndConsolesUpToTheShorterList) {
    // The manager has to exist before the panel is set up: a hack display sets the auto-hack
    // target only when it finds one.
    auto* manager = world.Make<AwayTeamManager>("AwayTeam");
    AwayTeamStationHackable* vault = Console("Vault");
    AwayTeamStationHackable* armoury = Console("Armoury");
    AwayTeamStationButton* lights = Switch("Lights");
    AwayTeamStationButton* vent = Switch("Vent");
    station->m_buttons = {lights, vent};
    station->m_hackables = {vault, armoury};
    auto* panel = world.Make<StationPanelAwayTeamStation>("Panel");
    StationPanelAwayTeamStationButtonDisplay* first = Display("First");
    StationPanelAwayTeamStationButtonDisplay* second = Display("Second");
    panel->m_buttonDisplays = {first, second};
    // These views have no widgets assigned. Refresh skips unset handles, so the pairing can be
    // tested without building a whole hacking screen.
    auto* hackA = world.Make<StationPanelAwayTeamStationHackDisplay>("HackA");
    auto* hackB = world.Make<StationPanelAwayTeamStationHackDisplay>("HackB");
    panel->m_hackDisplays = {hackA, hackB};

    panel->SetUpInternal(nullptr, station);
    EXPECT_EQ(first->GetButtonTrigger(), lights);
    EXPECT_EQ(second->GetButtonTrigger(), vent);
    EXPECT_EQ(hackB->GetStationHackable(), armoury);
    EXPECT_EQ(manager->m_targetAutohackStation.Get(), armoury) << "the last view's console";

    // A station of one switch and one console: the second display and view stand for nothing,
    // and the auto-hack stays on the console that is there.
    station->m_buttons = {vent};
    // The same station now has shorter lists, so the second set-up must both move the first switch
    // display from lights to vent and empty the second.
    station->m_hackables = {vault};
    panel->SetUpInternal(nullptr, station);
    EXPECT_EQ(first->GetButtonTrigger(), vent);
    EXPECT_EQ(second->GetButtonTrigger(), nullptr);
    EXPECT_FALSE(second->m_button->IsInteractionEnabled());
    EXPECT_TRUE(Label(*second)->shown->GetString().empty());
    EXPECT_EQ(hackA->GetStationHackable(), vault);
    EXPECT_EQ(hackB->GetStationHackable(), nullptr);
    // This would fail if the spare view were emptied by a Setup with null, since that would
    // replace the vault as the target.
    EXPECT_EQ(manager->m_targetAutohackStation.Get(), vault);
    second->m_button->DoOnClick();
    EXPECT_FALSE(lights->GetState()) << "a dead display flips no switch of the last station";
}

}  // namespace
