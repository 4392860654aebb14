/*
 * Checks the text clean-up on its own and then the popup's reporting of it. The table-driven cases
 * call the static Clean directly, while the fixture builds a popup in a bare runtime, records both
 * events in lists and feeds typed text straight to UpdateText. Both parts use the same character
 * test, so no font takes part in the results.
 */
#include "game/campaign/base/EditSingleStringPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

// Refuses UTF-16 surrogates. A character outside the basic plane reaches a char16_t test as two
// surrogates, so every such character is refused, the rocket below among them.
bool NoEmoji(char16_t c) { return c < 0xD800 || c > 0xDFFF; }

struct CleanCase {
    std::string typed;
    int maxChars;
    std::string expected;
    bool refused;
};

class EditSingleStringClean : public ::testing::TestWithParam<CleanCase> {};

TEST_P(EditSingleStringClean, TrimsCutsOnACharacterAndRefusesWhatNoFontDraws) {
    const CleanCase& c = GetParam();
    const auto cleaned = EditSingleStringPopup::Clean(c.typed, c.maxChars, NoEmoji);
    EXPECT_EQ(cleaned.m_text, c.expected);
    EXPECT_EQ(cleaned.m_refused, c.refused);
}

// The last two cases fix the order of the steps: with a limit of 3 the rocket is the third
// character, stays in and is refused. With a limit of 2 it is cut off before the drawing test, so
// "ab" is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, EditSingleStringClean,
    ::testing::Values(CleanCase{"  Odessa  ", 16, "Odessa", false}, CleanCase{"\t\n ", 16, "", false},
                      CleanCase{"Nightingale Reach", 11, "Nightingale", false},
                      // Eight Japanese characters (three bytes each) cut to five, never inside one.
                      CleanCase{"ヴェルトラニクス号", 5, "ヴェルトラ", false},
                      CleanCase{"\u3000艦長\u3000", 8, "艦長", false},
                      CleanCase{"Star \xF0\x9F\x9A\x80", 16, "Star \xF0\x9F\x9A\x80", true},
                      // A character outside the basic plane counts once and is not split.
                      CleanCase{"ab\xF0\x9F\x9A\x80", 3, "ab\xF0\x9F\x9A\x80", true},
                      CleanCase{"ab\xF0\x9F\x9A\x80", 2, "ab", false}));

class EditSingleString : public ::testing::Test {
protected:
    EditSingleString() {
        popup = runtime.CreateGameObject("Popup")->AddComponent<EditSingleStringPopup>();
        popup->m_isDrawable = NoEmoji;
        popup->OnTextChange.Subscribe([this](const std::string& t) { changes.push_back(t); });
        popup->OnTextChangeConfirm.Subscribe([this](const std::string& t) { confirms.push_back(t); });
        // SetUp comes after both subscriptions, and the lists expected below start with the first
        // typed change, so setting up must not report anything itself. The limit is 8 characters.
        popup->SetUp("Odessa", nullptr, 8, "", "");
    }
    engine::Runtime runtime;
    EditSingleStringPopup* popup = nullptr;
    std::vector<std::string> changes, confirms;
};

TEST_F(EditSingleString, CancelReportsTheFirstTextAgainAndNeverConfirms) {
    popup->UpdateText(" Kestrel ");
    popup->Cancel();
    EXPECT_EQ(changes, (std::vector<std::string>{"Kestrel", "Odessa"}));
    EXPECT_TRUE(confirms.empty());
}

TEST_F(EditSingleString, OkConfirmsTheCurrentTextAndAnEmptyOrRefusedEntryKeepsItWithAReason) {
    popup->UpdateText("Kestrel");
    popup->UpdateText("   ");
    EXPECT_EQ(popup->GetRefusal(), EditSingleStringPopup::c_emptyKey);
    popup->UpdateText("Star \xF0\x9F\x9A\x80");
    EXPECT_EQ(popup->GetRefusal(), EditSingleStringPopup::c_refusedKey);
    EXPECT_EQ(popup->GetCurrentText(), "Kestrel");
    // Cutting to 8 characters is not a refusal: "Long Nam" is taken and the reason left by the
    // entry before is cleared.
    popup->UpdateText("Long Name Here");
    EXPECT_EQ(popup->GetRefusal(), "");
    EXPECT_EQ(popup->GetCurrentText(), "Long Nam");
    popup->Confirm();
    // The second "Long Nam" comes from Confirm, which reports the text as a change as well. The
    // blank and the refused entries add nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Kestrel", "Long Nam", "Long Nam"}));
    EXPECT_EQ(confirms, (std::vector<std::string>{"Long Nam"}));
}

}  // namespace
