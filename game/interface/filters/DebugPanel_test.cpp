/*
 * Runs the debug panel against build information made by the test, once with the DEVELOPMENT flag
 * and once without. Build makes the version information first, then the button and the contents,
 * and last the panel, whose Awake needs all of them. The tests then drive the panel through
 * scripted keys, a tap on the button and a direct call.
 */
#include "game/interface/filters/DebugPanel.h"

#include "game/frame/testing/TestFields.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace interface_test {
namespace {

// A debug panel with its button, in a build whose flags are given.
class DebugPanelTest : public WidgetFixture {
protected:
    void Build(const std::string& flags) {
        // Given its build information before it wakes, so it does not read the shipped one.
        engine::GameObject* build = runtime.CreateGameObject("Build");
        // Inactive while it is filled, so that activating it wakes a component that already has
        // its flags.
        build->SetActive(false);
        auto* info = build->AddComponent<VersionInfo>();
        TestFields fields;
        // DEVELOPMENT becomes a flag that forbids release, so "DESKTOP;DEVELOPMENT" gives a
        // development build and "DESKTOP" alone does not.
        EXPECT_EQ(fields.Apply(*info, {{"m_doNotReleaseFlags", {"DEVELOPMENT"}}}), "");
        info->InitFromText("13100\n0.1.0\n" + flags);
        build->SetActive(true);
        button = MakeButton<StandardButton>("DebugButton", {700, 500}, {80, 40},
                                            [this](StandardButton& b, engine::GameObject& o) {
                                                b.SetLooks(AddFace(o), AddLabel(o), "std", "down", "off");
                                            });
        contents = runtime.CreateGameObject("DebugContents");
        engine::GameObject* object = runtime.CreateGameObject("DebugPanel");
        // The panel too stays inactive until SetUp has run: Awake subscribes to the button and
        // hides the contents, and would find neither handle set if it ran earlier.
        object->SetActive(false);
        panel = object->AddComponent<DebugPanel>();
        panel->SetUp(contents, button);
        object->SetActive(true);
    }
    void Chord(engine::KeyCode key, bool control) {
        // Control goes down before the key and comes up after it, because the panel looks for a
        // held Control in the frame in which the key goes down.
        if (control) script.Key(engine::KeyCode::LeftControl, true);
        script.Key(key, true).Wait(1).Key(key, false);
        if (control) script.Key(engine::KeyCode::LeftControl, false);
        Step(3);
    }
    StandardButton* button = nullptr;
    engine::GameObject* contents = nullptr;
    DebugPanel* panel = nullptr;
};

TEST_F(DebugPanelTest, InADevelopmentBuildTheChordAndTheButtonToggleThePanel) {
    Build("DESKTOP;DEVELOPMENT");
    EXPECT_EQ(DebugPanel::Instance(), panel);
    EXPECT_FALSE(contents->GetActiveSelf()) << "hidden at start";
    ASSERT_TRUE(DebugPanel::IsDevelopmentBuild());
    Chord(engine::KeyCode::D, false);
    EXPECT_FALSE(panel->IsShown()) << "D alone is typing";
    Chord(engine::KeyCode::D, true);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(contents->GetActiveSelf());
    // The chord has shown the panel, so this tap must hide it: both inputs flip the same state.
    Tap({700, 500});
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(contents->GetActiveSelf());
}

TEST_F(DebugPanelTest, AReleasableBuildNeverShowsItOrItsButton) {
    Build("DESKTOP");
    EXPECT_FALSE(button->GetGameObject().GetActiveSelf());
    Chord(engine::KeyCode::D, true);
    // Calls Toggle without key or button, to prove that it refuses by itself and not just because
    // the button is hidden.
    panel->Toggle();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(contents->GetActiveSelf());
}

}  // namespace
}  // namespace interface_test
