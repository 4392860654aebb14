/*
 * Drives a text editor button through scripted touches, typed characters and events sent to the
 * interaction stacks, and checks the text it shows, the text it keeps and what it reports. The
 * base fixture builds one editor holding "Ann" with a limit of 16, and its subscriber records
 * every accepted text, so a test can tell one accept from none or two. Without an on-screen
 * keyboard a tap starts typing through the mask; the derived fixture holds a scripted keyboard,
 * and the same tap opens that instead. Loops that reuse the editor call SetText first in each
 * round, which resets both the text and what a cancel restores.
 */
#include "game/interface/buttons/TextEditorButton.h"

#include <memory>

#include "engine/input/ScriptedTouchScreenKeyboard.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/interface/input/TextEditKeyboardInputMask.h"
#include "game/interface/testing/WidgetTestFixture.h"
#include "game/interface/localisation/FontPromptFamily.h"
#include "game/interface/testing/LocalisationTestWorld.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace interface_test {
namespace {

using MouseButtonType = UIInteractionStack::MouseButtonType;
using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

// A reference font group whose one text font has letters, digits and the counter's characters,
// but no space; it outlives the runtime of the widget fixture.
struct EditorFonts {
    EditorFonts() {
        FontPromptFamily::Set(0);
        group.SetMaterialBase(&material);
        FontGroup::FontChoice slot0;
        slot0.m_fontDefault = latin.get();
        group.SetFonts({slot0});
        ProcessedString::SetReferenceFontGroup(&group);
    }
    // As the first base of the test class, this part is destroyed after WidgetFixture. The
    // reference group is static state, so it is cleared here, before the group it points at goes.
    ~EditorFonts() { ProcessedString::SetReferenceFontGroup(nullptr); }

    // The group gets plain pointers to the font and the material. Members die in reverse order, so
    // declaring the group last makes it go first, while both still exist.
    std::unique_ptr<engine::Font> latin =
        LocalisationTestWorld::MakeFont(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/{}");
    engine::Material material;
    FontGroup group;
};

// An editor at (400, 300) with its text mesh at local x -50, a cursor, a counter with the format
// "{0}/{1}" and its keyboard mask; no on-screen keyboard unless a test installs one.
class TextEditorButtonTest : public EditorFonts, public WidgetFixture {
protected:
    // The language data has to be in place before the editor exists, because the SetText at the
    // end already formats the counter from the "editor_counter" entry.
    void SetUp() override {
        catalogue = runtime.FindGameObject("Interface")->AddComponent<LanguageCatalogue>();
        chunk = std::make_unique<ProcessedLanguageData>();
        chunk->SetIdentifierName("Editor");
        // The first placeholder takes the current length and the second the maximum, so "Ann"
        // under the default limit reads "3/16".
        chunk->GetLanguageCreate("en").SetAllStrings(
            {std::make_shared<PreProcessedString>("editor_counter", u"{0}/{1}", nullptr, 1, 0, &group, 0)});
        english.m_languageToken = "en";
        english.m_cultureInfoString = "en-GB";
        catalogue->SetLanguage("en", &english);
        // The catalogue gets a plain pointer; the fixture keeps owning the chunk.
        catalogue->AddLanguageData(chunk.get());

        mask = runtime.CreateGameObject("Mask")->AddComponent<TextEditKeyboardInputMask>();
        // The looks and parts are wired inside this callback rather than after MakeButton returns,
        // since SetParts has to be called before the button wakes.
        editor = MakeButton<TextEditorButton>(
            "Editor", {400, 300}, {200, 40}, [this](TextEditorButton& b, engine::GameObject& o) {
                b.SetLooks(AddFace(o), AddLabel(o), "std", "hl", "down", "downhl", "off");
                engine::GameObject* textObject = runtime.CreateGameObject("Text", nullptr, &o);
                // The cursor is placed relative to this offset: after n characters its local x is
                // -50 plus n advances.
                textObject->GetTransform().SetLocalPosition({-50, 0, 0});
                textObject->AddComponent<engine::Renderer>();
                text = textObject->AddComponent<MultiFontTextMesh>();
                text->SetFont(&group);
                cursor = runtime.CreateGameObject("Cursor", nullptr, &o);
                // The cursor starts hidden, so a test that finds it active knows that typing
                // switched it on.
                cursor->SetActive(false);
                counter = AddLabel(o, "Counter");
                b.SetParts(text, &cursor->GetTransform(), mask, counter, "editor_counter");
            });
        editorObject = &editor->GetGameObject();
        // The parameter hides the member of the same name, hence the explicit this. Subscribing
        // before the first SetText means that the checks for an empty list also prove that SetText
        // reports nothing.
        editor->OnTextIsChanged.Subscribe(
            [this](std::u16string accepted) { this->accepted.push_back(std::move(accepted)); });
        editor->SetText(u"Ann");
    }

    // The fixture's sprite collection goes before its runtime: an editor still typing would restore
    // its looks from it while the runtime tears the scene down.
    void TearDown() override {
        // A test may have destroyed the button itself. The handle then gives null, and nothing is
        // destroyed twice.
        if (engine::GameObject* object = editorObject.Get()) runtime.DestroyImmediate(object);
    }

    // This is not the opposite of MaskOffStacks: a mask left on just one of the two stacks fails
    // both checks.
    bool MaskOnStacks() const {
        return stack->GetMouseStack().Contains(*mask) && stack->GetControllerStack().Contains(*mask);
    }
    bool MaskOffStacks() const {
        return !stack->GetMouseStack().Contains(*mask) && !stack->GetControllerStack().Contains(*mask);
    }
    // One frame of a physical keyboard: the characters typed, then the stacks' highlight pass.
    void TypeFrame(std::u32string typed) {
        script.Type(std::move(typed));
        Step();
        stack->SendControllerHighlightStart();
    }
    // Both buttons travel in one event, which lets a test release them at the same moment. The
    // event goes straight to the stack, without a pointer position.
    void SendMouse(MouseButtonType left, MouseButtonType right) {
        UIInteractionStack::MouseStatusEvent event;
        event.m_leftMouseButton = left;
        event.m_rightMouseButton = right;
        stack->SendMouseEvent(event);
    }
    // Only the release is sent, with no press before it, because the release is what ends typing.
    void Release(PressedButton button) {
        UIInteractionStack::ButtonInputEvent event;
        event.m_buttonPressed = button;
        event.m_actionType = ButtonPressType::Release;
        stack->SendButtonEvent(event);
    }
    // Taps the centre of the editor, so the press takes the real touch path. A failed ASSERT_TRUE
    // leaves only this helper; the calling test carries on.
    void StartTyping() {
        Tap({400, 300});
        ASSERT_TRUE(editor->IsTyping());
    }

    TextEditKeyboardInputMask* mask = nullptr;
    // Dangles once a test destroys the button, which is why TearDown goes through editorObject.
    TextEditorButton* editor = nullptr;
    engine::Handle<engine::GameObject> editorObject;
    MultiFontTextMesh* text = nullptr;
    engine::GameObject* cursor = nullptr;
    RecordingText* counter = nullptr;
    // One entry for each OnTextIsChanged, in order.
    std::vector<std::u16string> accepted;
};

TEST_F(TextEditorButtonTest, SetTextShowsTheTextAndTheCounter) {
    EXPECT_EQ(text->GetBasicString(), u"Ann");
    EXPECT_EQ(counter->shown, u"3/16");
    // The counter is read only after the next SetText, so the test makes no claim that a new
    // maximum alone redraws it.
    editor->SetMaxLength(20);
    editor->SetText(u"");
    EXPECT_EQ(counter->shown, u"0/20");
    // The maximum reaches the text mesh too, not just the counter.
    EXPECT_EQ(text->GetData().maxChars, 20);
    editor->SetText(ProcessedString::Make(u"Zoe", 2));
    EXPECT_EQ(editor->GetCurrentText(), u"Zoe");
    EXPECT_EQ(counter->shown, u"3/20");
}

// The keys go straight to OnKeyPress and typing is never started, so this covers the editing rules
// alone, and no text may be reported.
TEST_F(TextEditorButtonTest, KeyPressesAreLimitedGlyphCheckedAndDeletable) {
    // A to P are sixteen letters, which fills the default limit exactly.
    editor->SetText(u"ABCDEFGHIJKLMNOP");
    editor->OnKeyPress(u'Q');
    EXPECT_EQ(editor->GetCurrentText(), u"ABCDEFGHIJKLMNOP") << "a 17th character does nothing";
    EXPECT_EQ(counter->shown, u"16/16");
    editor->OnKeyPress(TextEditorButton::kBackspace);
    EXPECT_EQ(editor->GetCurrentText(), u"ABCDEFGHIJKLMNO") << "a backspace still deletes";
    EXPECT_EQ(counter->shown, u"15/16");

    editor->SetText(u"");
    struct Case {
        char16_t key;
        const char16_t* after;
    };
    // The cases run in order on one text, so each expected value builds on the row before. The
    // last backspace turns "a 7" into "a ", whose two characters give the "2/16" checked after the
    // loop.
    const Case cases[] = {
        {TextEditorButton::kBackspace, u""},  // on an empty text: nothing
        {u'a', u"a"},
        {u'\u00e9', u"a"},  // no font has it
        {u'\u3042', u"a"},
        {u' ', u"a "},  // a space without a glyph still goes in
        {u'7', u"a 7"},
        {TextEditorButton::kBackspace, u"a "},
    };
    for (const Case& c : cases) {
        editor->OnKeyPress(c.key);
        EXPECT_EQ(editor->GetCurrentText(), c.after) << "key " << static_cast<int>(c.key);
    }
    EXPECT_EQ(counter->shown, u"2/16");
    EXPECT_TRUE(accepted.empty());
}

TEST_F(TextEditorButtonTest, WithoutAnOnScreenKeyboardThePressPutsTheMaskOnBothStacks) {
    StartTyping();
    EXPECT_TRUE(MaskOnStacks());
    EXPECT_TRUE(editor->IsHighlighted());
    EXPECT_FALSE(editor->IsKeyboardOpen());
    EXPECT_TRUE(cursor->GetActiveSelf());

    TypeFrame(U"abc");
    EXPECT_EQ(text->GetBasicString(), u"Annabc");
    EXPECT_EQ(counter->shown, u"6/16");
    // "Annabc" has six characters and the text starts at -50, so the cursor stands six advances to
    // the right of that.
    EXPECT_NEAR(cursor->GetTransform().GetLocalPosition().x, -50 + 6 * LocalisationTestWorld::kAdvance, 0.01f)
        << "placed after the text";
    Tap({400, 300});
    // The single entry is the mask itself; nothing else is on the mouse stack at this point.
    EXPECT_EQ(stack->GetMouseStack().GetNumEntries(), 1) << "a press while typing adds no second mask";
}

TEST_F(TextEditorButtonTest, CancellingRestoresTheTextOfTheLastSetText) {
    for (bool byEscape : {true, false}) {
        // Also sets the text that the cancel must bring back, so the second round doesn't depend
        // on the first.
        editor->SetText(u"Ann");
        StartTyping();
        TypeFrame(U"abc");
        if (byEscape) {
            // The key goes down and comes up in different frames, so two frames are stepped before
            // the highlight pass.
            script.Key(engine::KeyCode::Escape, true).Wait(1).Key(engine::KeyCode::Escape, false);
            Step(2);
            stack->SendControllerHighlightStart();
        } else {
            Release(PressedButton::BackButton);
        }
        EXPECT_EQ(editor->GetCurrentText(), u"Ann") << (byEscape ? "Escape" : "back");
        EXPECT_EQ(text->GetBasicString(), u"Ann");
        EXPECT_FALSE(editor->IsTyping());
        EXPECT_FALSE(editor->IsHighlighted());
        EXPECT_TRUE(MaskOffStacks());
        EXPECT_FALSE(cursor->GetActiveSelf());
    }
    // The list is never cleared between the rounds, so one check covers both ways of cancelling.
    EXPECT_TRUE(accepted.empty());
}

TEST_F(TextEditorButtonTest, AcceptingFiresOnceWhateverAcceptsIt) {
    struct Way {
        const char* name;
        std::function<void()> accept;
    };
    // Several ways carry a second signal after the first accept: the other mouse button, a back
    // release or more characters. The first ends typing, and the rest must neither report again,
    // restore "Ann" nor add "xyz".
    const Way ways[] = {
        {"both mouse buttons in one event",
         [this] { SendMouse(MouseButtonType::ReleasedThisFrame, MouseButtonType::ReleasedThisFrame); }},
        {"right mouse button", [this] { SendMouse(MouseButtonType::NotPressed, MouseButtonType::ReleasedThisFrame); }},
        {"confirm then back",
         [this] {
             Release(PressedButton::ConfirmButton);
             Release(PressedButton::BackButton);
         }},
        {"enter with more typed after it", [this] { TypeFrame(U"\nxyz"); }},
        {"carriage return", [this] { TypeFrame(U"\r"); }},
    };
    for (const Way& way : ways) {
        accepted.clear();
        editor->SetText(u"Ann");
        StartTyping();
        TypeFrame(U"abc");
        way.accept();
        EXPECT_EQ(accepted, (std::vector<std::u16string>{u"Annabc"})) << way.name;
        EXPECT_TRUE(MaskOffStacks()) << way.name;
        // The mask heard after it left: still nothing more.
        mask->OnTypingFinished.Invoke(false);
        mask->OnTypingFinished.Invoke(true);
        EXPECT_EQ(accepted.size(), 1u) << way.name;
        // A late cancel that was obeyed would show here, because it would put back "Ann", the text
        // of the last SetText.
        EXPECT_EQ(editor->GetCurrentText(), u"Annabc") << way.name;
    }
}

// The click comes from a filter on the mouse stack, so the mask is added while the stack is still
// handing out that same release. If the mask received it too, typing would end as soon as it
// began.
TEST_F(TextEditorButtonTest, TheReleaseThatClicksTheButtonDoesNotAlsoAcceptIt) {
    auto* pointer = MakeFilter("Pointer");
    pointer->onMouse = [this] { editor->TestClick(); };
    stack->AddUIInteractionFilterMouse(*pointer);
    SendMouse(MouseButtonType::ReleasedThisFrame, MouseButtonType::NotPressed);
    EXPECT_TRUE(editor->IsTyping());
    EXPECT_TRUE(accepted.empty());
}

// Having the device as a member is enough to install it. It exists before SetUp runs, and it
// outlasts TearDown, so the editor is destroyed while its keyboard is still there.
class TextEditorOnScreenKeyboardTest : public TextEditorButtonTest {
protected:
    engine::ScriptedTouchScreenKeyboard device;
};

TEST_F(TextEditorOnScreenKeyboardTest, ThePressOpensOneKeyboardWithTheText) {
    StartTyping();
    // An assertion and not an expectation, because the next line reads element 0.
    ASSERT_EQ(device.GetShownCount(), 1);
    const engine::TouchScreenKeyboard::Options& options = device.GetShownOptions()[0];
    EXPECT_EQ(options.text, u"Ann");
    EXPECT_EQ(options.placeholder, u"Ann");
    EXPECT_EQ(options.type, engine::TouchScreenKeyboard::Type::Default);
    EXPECT_FALSE(options.autocorrection || options.multiline || options.secure || options.alert);
    EXPECT_EQ(options.characterLimit, 16);
    EXPECT_TRUE(MaskOffStacks()) << "the on-screen keyboard needs no mask";

    Tap({400, 300});
    EXPECT_EQ(device.GetShownCount(), 1) << "no second keyboard while one is open";
    EXPECT_TRUE(editor->IsHighlighted());
}

// Unlike a cancel through the mask, a cancelled on-screen keyboard keeps what was typed: "Ann"
// plus "xy" is accepted in all three cases.
TEST_F(TextEditorOnScreenKeyboardTest, TheShownTextFollowsTheKeyboardAndAnyCloseAccepts) {
    using Close = void (engine::ScriptedTouchScreenKeyboard::*)();
    const std::pair<const char*, Close> closes[] = {
        {"done", &engine::ScriptedTouchScreenKeyboard::Submit},
        {"cancelled", &engine::ScriptedTouchScreenKeyboard::Cancel},
        {"lost focus", &engine::ScriptedTouchScreenKeyboard::LoseFocus},
    };
    for (const auto& [name, close] : closes) {
        accepted.clear();
        editor->SetText(u"Ann");
        StartTyping();
        device.Type(u"xy");
        Step();
        EXPECT_EQ(text->GetBasicString(), u"Annxy") << name;
        EXPECT_EQ(counter->shown, u"5/16") << name;
        (device.*close)();
        // The button learns of the close only as frames run, so the result is checked after
        // stepping.
        Step(2);
        EXPECT_EQ(accepted, (std::vector<std::u16string>{u"Annxy"})) << name;
        EXPECT_FALSE(editor->IsKeyboardOpen()) << name;
        EXPECT_FALSE(editor->IsHighlighted()) << name;
    }
    StartTyping();
    // Three rounds opened one keyboard each, and this press opens the fourth.
    EXPECT_EQ(device.GetShownCount(), 4) << "a closed keyboard opens again";
}

TEST_F(TextEditorButtonTest, ItIsATouchableOnlyWhileEnabled) {
    TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance();
    // Other touchables may be registered, so the counts are compared with this starting value,
    // which includes the editor. The second round would reveal a registration that was doubled or
    // left behind.
    const size_t enabled = manager->GetTouchableCount();
    EXPECT_EQ(editor->GetTouchPriority(), 0);
    for (int round = 0; round < 2; ++round) {
        editor->SetEnabled(false);
        EXPECT_EQ(manager->GetTouchableCount(), enabled - 1) << round;
        editor->SetEnabled(true);
        EXPECT_EQ(manager->GetTouchableCount(), enabled) << round;
    }
    runtime.DestroyImmediate(&editor->GetGameObject());
    EXPECT_EQ(manager->GetTouchableCount(), enabled - 1);
    // The mask outlives the button, so a subscription left on it would call into a destroyed
    // object.
    EXPECT_EQ(mask->OnKeyPress.Count(), 0u);
    EXPECT_EQ(mask->OnTypingFinished.Count(), 0u);
}

// Disabling acts as a cancel: the typed "abc" is dropped and nothing is reported.
TEST_F(TextEditorButtonTest, DisablingWhileTypingTakesTheMaskOffAndKeepsTheOldText) {
    StartTyping();
    TypeFrame(U"abc");
    editor->GetGameObject().SetActive(false);
    EXPECT_TRUE(MaskOffStacks());
    EXPECT_FALSE(editor->IsTyping());
    EXPECT_EQ(editor->GetCurrentText(), u"Ann");
    EXPECT_TRUE(accepted.empty());
}

// Here the keyboard is closed by the button's own end, which, unlike a close by the player, must
// not accept the text.
TEST_F(TextEditorOnScreenKeyboardTest, DestroyingTheButtonTakesItsKeyboardDown) {
    StartTyping();
    ASSERT_TRUE(device.IsShowing());
    runtime.DestroyImmediate(&editor->GetGameObject());
    EXPECT_FALSE(device.IsShowing());
    EXPECT_TRUE(accepted.empty());
}

}  // namespace
}  // namespace interface_test
