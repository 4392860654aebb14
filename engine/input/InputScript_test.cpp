/*
 * Plays scripted events through a runtime and an input system and checks what the static Input
 * facade then reports. The timing tests queue events on a script, step the runtime and read the
 * snapshot built during that step, so the number of steps between queueing and checking is part of
 * what they test. The text form follows, with its error messages and file handling. The last tests
 * set up their own runtime to cover the content's gamepad mapping and the facade with and without
 * an input system.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Member order matters: the input system takes the runtime and the script in its constructor, and
// members are destroyed in reverse, so it unsubscribes while the runtime is still alive.
class InputScriptTest : public ::testing::Test {
protected:
    Runtime runtime;
    InputScript script;
    InputSystem input{runtime, &script};
    void Step() { runtime.Step(1.0 / 30); }
};

TEST_F(InputScriptTest, AGestureWrittenUpFrontPlaysFrameByFrame) {
    // The touch is due on pump 1, the move on 1 + 2 = 3 and the lift on 3 + 1 = 4. Pump 2 feeds
    // nothing, which is why the second step reports Stationary.
    script.TouchDown(0, {100, 200}).Wait(2).TouchMove(0, {140, 200}).Wait(1).TouchUp(0);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(script.IsFinished());
    // An ended touch is reported for one frame only, so one more step empties the list.
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);  // out of range: an empty touch
}

TEST_F(InputScriptTest, CallsAfterFramesRanApplyToTheNextFrame) {
    // The key is due on pump 3, so the first two steps feed nothing.
    script.Wait(2).Key(KeyCode::A, true);
    Step();
    Step();
    script.MouseButton(0, true);  // the key is still due; the wait holds this back with it
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    Step();
    // Five pumps have run while the script's last event was due on pump 3, so the release goes to
    // pump 6 and not to a frame already past.
    script.MouseButton(0, false);  // everything queued has run: the next frame
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetSnapshot().frame, runtime.GetTime().frameCount);
}

TEST_F(InputScriptTest, WaitSceneHoldsTheRestUntilThatSceneIsActiveThenKeepsTheirSpacing) {
    // A goes down on pump 1, then the gate holds through pump 6. It opens on pump 7, the first
    // with Target active, and "wait 1" puts both key events on pump 8.
    ASSERT_EQ(script.Parse("key-down A\nwait-scene Target\nwait 1\nkey-up A\nkey-down B\n"), std::nullopt);
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Scene* other = runtime.CreateScene("Other");
    runtime.SetActiveScene(other);
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::A)) << "held while another scene is active";
    EXPECT_FALSE(script.IsFinished());
    runtime.SetActiveScene(runtime.CreateScene("Target"));
    Step();  // the gate opens; the wait after it still counts
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(script.IsFinished());
    EXPECT_NE(script.Parse("wait-scene"), std::nullopt) << "a scene name is needed";
}

TEST_F(InputScriptTest, ATextScriptDrivesEveryDevice) {
    // Blank lines and indentation are accepted. Only the touch-down falls on pump 1; everything
    // after "wait 1" shares pump 2, so the second step checks all the other devices at once.
    ASSERT_EQ(script.Parse(R"(
        # a tap, then keys and the pad
        touch-down 0 10 20
        wait 1
        touch-up 0
        key-down Space
        type hé!
        action-down 1
        action-axis 3 0.7
        controller DualShock4
        mouse-move 300 40
        scroll 0 -1
    )"),
              std::nullopt);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The accented letter arrives as one char32_t, not as its separate UTF-8 bytes.
    EXPECT_EQ(Input::GetInputString(), U"h\u00e9!");
    EXPECT_TRUE(Input::GetPlayer0().GetButtonDown(1));
    EXPECT_FLOAT_EQ(Input::GetPlayer0().GetAxis(3), 0.7f);
    EXPECT_TRUE(Input::GetPlayer0().IsLastActiveController(ControllerType::DualShock4));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(300, 40));
    // No earlier pointer position was scripted, so the whole 300 pixels count as this frame's
    // movement.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 300.0f);
    EXPECT_EQ(Input::GetMouseScrollDelta(), Vector2(0, -1));
}

TEST_F(InputScriptTest, BackspaceAndReturnAlsoTypeTheirCharactersAsAKeyboardDoes) {
    // The wait splits the two keys over two frames. Typed text starts afresh each frame, so the
    // second string holds only the newline.
    ASSERT_EQ(script.Parse("type ab\nkey-down Backspace\nwait 1\nkey-up Backspace\nkey-down Return\n"), std::nullopt);
    Step();
    EXPECT_EQ(Input::GetInputString(), U"ab\b");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    Step();
    EXPECT_EQ(Input::GetInputString(), U"\n") << "the release types nothing";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputScriptTest, AFaultyScriptNamesTheLineAndQueuesNothing) {
    const auto error = script.Parse("touch-down 0 1 1\nkey-down Spacebar\n");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "line 2: unknown key \"Spacebar\"");
    EXPECT_TRUE(script.IsFinished());
    EXPECT_TRUE(script.Parse("wait x").has_value());
    EXPECT_TRUE(script.Parse("touch-up").has_value());
}

// What a player may point --input-script at by mistake: each is refused with a message that names
// it and is safe to print, and nothing is queued.
TEST_F(InputScriptTest, FilesThatAreNoScriptsAreRefusedWithPrintableMessages) {
    // The process id keeps test processes running at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("veltranix-inputscript-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "folder");
    {
        // The streams close at the end of this block, which flushes their contents before the
        // files are read back.
        std::ofstream binary(dir / "binary.bin", std::ios::binary);
        // The literal is split because a hex escape takes in every hex digit after it, and the E
        // would otherwise join \x7f.
        static constexpr char kBytes[] =
            "\x7f"
            "ELF\x02\x01\x1b[31m\xff\xfe\x00\x07 tail\n";
        // The length is given explicitly since the data contains a zero byte; the 1 taken off is
        // the literal's own terminator.
        binary.write(kBytes, sizeof(kBytes) - 1);
        std::ofstream empty(dir / "empty.txt");
        std::ofstream good(dir / "good.txt");
        good << "wait 2\ntouch-down 0 10 20\n";
    }
    // A new script for each file keeps one file's events from hiding whether another's were
    // queued.
    auto errorFor = [&](const std::string& name) {
        InputScript fresh;
        const auto error = fresh.ParseFile(dir / name);
        EXPECT_TRUE(!error || fresh.IsFinished()) << "a refused script queued events";
        return error.value_or("");
    };
    EXPECT_NE(errorFor("folder").find("is a folder, not a file"), std::string::npos);
    EXPECT_NE(errorFor("missing.txt").find("no such file"), std::string::npos);
    const std::string binary = errorFor("binary.bin");
    // The file's final newline ends the line and so is not quoted; the other unprintable bytes
    // appear as \xNN text.
    EXPECT_EQ(binary, (dir / "binary.bin").string() +
                          ": line 1: cannot read \"\\x7fELF\\x02\\x01\\x1b[31m\\xff\\xfe\\x00\\x07 tail\"");
    for (const char c : binary) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "raw byte " << static_cast<int>(c);
    // An empty file is a valid script with no events.
    EXPECT_EQ(errorFor("empty.txt"), "");
    // The fixture's script is used here so that its queue can be checked afterwards; nothing has
    // pumped it, so the touch-down is still waiting.
    EXPECT_FALSE(script.ParseFile(dir / "good.txt").has_value());
    EXPECT_FALSE(script.IsFinished());
    EXPECT_EQ(InputScript::Printable(std::string(100, 'a'), 10), "aaaaaaaaaa...");
    // The checks above are EXPECTs, which carry on after a failure, so a failed one still reaches
    // this removal.
    std::filesystem::remove_all(dir);
}

TEST(InputSystemMapping, TheShippedMappingGivesTheGamesActionIds) {
    Runtime runtime;
    ContentLibrary content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content");
    // The content must be set before the step, because the mapping is looked up while that step
    // builds its frame.
    runtime.SetContent(&content);
    InputScript script;
    InputSystem input(runtime, &script);
    // The left stick itself is never moved, so any stick value read below comes from the d-pad.
    script.Button(GamepadButton::South, true)
        .Button(GamepadButton::DPadRight, true)
        .Axis(GamepadAxis::TriggerRight, 0.9f);
    runtime.Step(1.0 / 30);
    const GamepadState& pad = Input::GetPlayer0();
    EXPECT_TRUE(pad.GetButtonDown(1));       // confirm
    EXPECT_FLOAT_EQ(pad.GetAxis(3), 1.0f);   // left stick x, from the d-pad
    EXPECT_FLOAT_EQ(pad.GetAxis(5), 1.0f);   // digital-only stick x
    EXPECT_FLOAT_EQ(pad.GetAxis(13), 0.0f);  // analog-only stick x ignores the d-pad
    EXPECT_TRUE(pad.GetButton(18));          // right trigger as a button
    EXPECT_FALSE(pad.GetButton(2));
}

// With no live input system the facade answers with defaults instead of failing.
TEST(InputFacade, ReadsNothingWithoutAnInputSystem) {
    Runtime runtime;
    runtime.Step(1.0 / 30);
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::IsCursorVisible());
}

// No step is needed: the cursor requests are stored on the system itself and are not part of a
// frame's snapshot.
TEST(InputFacade, CursorRequestsAreKeptForTheBackend) {
    Runtime runtime;
    InputSystem input(runtime);
    Input::SetCursorVisible(false);
    Input::SetCursorLockMode(CursorLockMode::Locked);
    EXPECT_FALSE(input.IsCursorVisible());
    EXPECT_EQ(input.GetCursorLockMode(), CursorLockMode::Locked);
}

}  // namespace
}  // namespace engine
