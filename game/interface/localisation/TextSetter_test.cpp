/*
 * Checks that key components and setters deliver the right text to their targets, using a small
 * catalogue in two languages. The fixture loads the texts and starts in English; Make builds a
 * component beside a recording target, and the tests then switch language, destroy objects or swap
 * keys and read what the target last received.
 */
#include "game/interface/localisation/TextSetter.h"

#include <gtest/gtest.h>

#include "game/interface/testing/LocalisationTestWorld.h"
#include "game/interface/localisation/MultiTextSetter.h"
#include "game/interface/localisation/TextSetterLanguageText.h"
#include "game/interface/localisation/TextSetterLanguageTextFormat.h"
#include "game/interface/localisation/TextSetterLanguageTextPerPlatformLangOverride.h"

namespace {

// Stands in for a real text display: keeps the last text and colour and counts the SetText calls,
// so a test can tell a repeated set from none.
class RecordingTextSetter : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override {
        last = text;
        ++sets;
    }
    void SetColor(const engine::Color& c) override { color = c; }
    // The marker tells a target that was never given a text from one given an empty text.
    std::u16string Shown() const { return last ? last->GetString() : u"<none>"; }
    ProcessedStringPtr last;
    int sets = 0;
    engine::Color color;
};

class TextSetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "pc" and "pc_ja" differ from each other and between languages, so the shown text reveals
        // both the key and the language used.
        chunk = world.AddChunk("Texts",
                               {{"en",
                                 0,
                                 0,
                                 {{"fmt", u"X{0}Y{1}"},
                                  {"a", u"alpha"},
                                  {"b", u"beta"},
                                  {"pc", u"desk"},
                                  {"pc_ja", u"desk override"},
                                  {"title", u"Title"}}},
                                {"ja", 1, 1, {{"title", u"タイトル"}, {"pc", u"desk ja"}, {"pc_ja", u"override ja"}}}});
        world.catalogue->AddLanguageData(chunk);
        // Members rather than locals, because SetLanguage takes their addresses and the tests
        // switch between them later.
        en = LocalisationTestWorld::Record("en", "en-GB");
        ja = LocalisationTestWorld::Record("ja", "ja-JP");
        world.catalogue->SetLanguage("en", &en);
    }

    // A key component and its target on one object, created the way a scene creates them.
    template <class Component, class Setup>
    std::pair<Component*, RecordingTextSetter*> Make(Setup setup) {
        // Setup runs inside the batch, so the component has its keys before EndCreationBatch,
        // after which the tests expect the text to be shown.
        world.runtime.BeginCreationBatch();
        engine::GameObject* object = world.runtime.CreateGameObject("Label");
        auto* target = object->AddComponent<RecordingTextSetter>();
        auto* component = object->AddComponent<Component>();
        setup(*component);
        world.runtime.EndCreationBatch();
        return {component, target};
    }

    LocalisationTestWorld world;
    ProcessedLanguageData* chunk = nullptr;
    LanguageSelection::SupportedLanguage en;
    LanguageSelection::SupportedLanguage ja;
};

TEST_F(TextSetterTest, FormatComponentFillsThePlaceholdersWithTheKeysTexts) {
    auto [two, shownTwo] = Make<TextSetterLanguageTextFormat>([](auto& c) { c.SetKeys("fmt", {"a", "b"}); });
    EXPECT_EQ(shownTwo->Shown(), u"XalphaYbeta") << "the target on the same object is found";
    auto [one, shownOne] = Make<TextSetterLanguageTextFormat>([](auto& c) { c.SetKeys("fmt", {"a"}); });
    // One key for two placeholders leaves {1} unfilled, which turns the whole text into the error
    // text.
    EXPECT_EQ(shownOne->Shown(), u"***FORMAT ERROR***");
}

TEST_F(TextSetterTest, KeyComponentsSetTheirTextAgainOnEveryLanguageChange) {
    auto [label, shown] = Make<TextSetterLanguageText>([](auto& c) { c.SetKey("title"); });
    EXPECT_EQ(shown->Shown(), u"Title");
    world.catalogue->SetLanguage("ja", &ja);
    EXPECT_EQ(shown->Shown(), u"タイトル");
    EXPECT_EQ(label->GetKey(), "title");
    EXPECT_EQ(label->GetTextSetter(), shown);
}

TEST_F(TextSetterTest, ADestroyedKeyComponentNoLongerSetsItsTarget) {
    auto* target = world.runtime.CreateGameObject("Target")->AddComponent<RecordingTextSetter>();
    world.runtime.BeginCreationBatch();
    auto* label = world.runtime.CreateGameObject("Label")->AddComponent<TextSetterLanguageText>();
    label->SetKey("title");
    // The target sits on another object, so it must be given explicitly, and it outlives the label
    // destroyed below.
    label->SetTextSetter(target);
    world.runtime.EndCreationBatch();
    EXPECT_EQ(target->sets, 1);
    world.runtime.DestroyImmediate(&label->GetGameObject());
    world.catalogue->SetLanguage("ja", &ja);
    // Still 1: the language change would have raised the count and shown the Japanese title had
    // the label still been listening.
    EXPECT_EQ(target->sets, 1);
    EXPECT_EQ(target->Shown(), u"Title");
}

TEST_F(TextSetterTest, OverrideComponentFollowsTheOverrideLanguage) {
    auto [component, shown] =
        Make<TextSetterLanguageTextPerPlatformLangOverride>([](auto& c) { c.SetKeys("pc", "ja", "pc_ja"); });
    EXPECT_EQ(shown->Shown(), u"desk");
    world.catalogue->SetLanguage("ja", &ja);
    EXPECT_EQ(shown->Shown(), u"override ja");
    // Switching back proves that the override is not kept once its language is left.
    world.catalogue->SetLanguage("en", &en);
    EXPECT_EQ(shown->Shown(), u"desk");
}

TEST_F(TextSetterTest, MultiTextSetterPassesTextsOnButNotColours) {
    engine::GameObject* object = world.runtime.CreateGameObject("Multi");
    auto* multi = object->AddComponent<MultiTextSetter>();
    multi->SetText(ProcessedString::Make(u"ignored", 0));  // no elements: nothing happens
    auto* a = object->AddComponent<RecordingTextSetter>();
    auto* b = world.runtime.CreateGameObject("B")->AddComponent<RecordingTextSetter>();
    // One target shares the object with the multi setter and one does not, so b can be destroyed
    // alone.
    multi->SetTargets({a, b});
    multi->SetTextFromLanguageString("title");
    EXPECT_EQ(a->Shown(), u"Title");
    EXPECT_EQ(b->Shown(), u"Title");
    multi->SetColor(engine::Color(1, 0, 0, 1));
    // The red given to the multi setter must not arrive, so the colour still equals a default one.
    EXPECT_EQ(a->color, engine::Color());
    // "fmt" has placeholders and this call passes no substitutions.
    multi->SetTextFromLanguageString("fmt");
    EXPECT_EQ(a->Shown(), u"***FORMAT ERROR***");
    world.runtime.DestroyImmediate(&b->GetGameObject());
    // RecordingTextSetter does not override SetDebugText, whose default forwards to SetText, so
    // the debug text is recorded as well.
    multi->SetDebugText(ProcessedString::Make(u"debug", 0));
    EXPECT_EQ(a->Shown(), u"debug") << "a destroyed target is skipped";
}

}  // namespace
