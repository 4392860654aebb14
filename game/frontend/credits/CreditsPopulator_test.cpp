// The credits roll from chunks built here and the shipped line templates: which chunks and items a
// build's flags let through, the missing music group, and the hold-to-skip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/text/Utf16.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frontend/credits/CreditsChunk.h"
#include "game/frontend/credits/CreditsEntryItem.h"
#include "game/frontend/credits/CreditsPopulator.h"
#include "game/frontend/credits/CreditsSkip.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace {

// Without flags an item depends only on its chunk; any flags given must all be in the build.
CreditsItem Item(CreditItemType type, const std::string& title, std::vector<std::string> flags = {}) {
    CreditsItem item;
    item.m_itemType = type;
    item.m_title = title;
    item.m_onlyWithBuildFlags = std::move(flags);
    return item;
}

class CreditsRoll : public ::testing::Test {
protected:
    CreditsRoll() {
        runtime.SetContent(&content);
        // The third line of the version text carries the build's flags, separated by semicolons;
        // these two are what the chunks and items below are matched against.
        runtime.CreateGameObject("Version")->AddComponent<VersionInfo>()->InitFromText(
            "1\n0.1.0\nDESKTOP;HEADLESS_CAPABLE\n");
    }
    CreditsPopulator* MakeRoll(std::vector<CreditsChunk*> chunks) {
        engine::GameObject* object = runtime.CreateGameObject("Roll");
        // The object stays inactive while it is wired up, so chunks, templates and grid are in
        // place when the roll starts.
        object->SetActive(false);
        auto* grid = object->AddComponent<LayoutGrid>();
        auto* roll = object->AddComponent<CreditsPopulator>();
        roll->m_allCredits = std::move(chunks);
        roll->m_entryTemplate = content.Load<engine::Template>("templates/menu/CreditsEntry.json");
        roll->m_headerTemplate = content.Load<engine::Template>("templates/menu/CreditsHeader.json");
        roll->m_logoTemplate = content.Load<engine::Template>("templates/menu/CreditsLogo.json");
        roll->m_layoutGrid = grid;
        object->SetActive(true);
        // One step after activation is enough for the lines to exist, so a test can read them as
        // soon as this returns.
        runtime.Step(1.0 / 30);
        return roll;
    }
    // Lines with a dead handle, no entry component or another kind of title text are left out, so
    // the result can be shorter than the roll's line list. That is why the test checks the line
    // count separately.
    static std::vector<std::string> Titles(const CreditsPopulator& roll) {
        std::vector<std::string> titles;
        for (const auto& line : roll.GetLines())
            if (const auto* entry = line.Get() ? line.Get()->GetComponent<CreditsEntryItem>() : nullptr)
                if (const auto* title = dynamic_cast<const MultiFontTextMesh*>(entry->m_titleText.Get()))
                    titles.push_back(engine::Utf16::ToUtf8(title->GetBasicString()));
        return titles;
    }

    // Members are destroyed in reverse order: the runtime goes before the content library it
    // points to, and the log capture is there from the first load to the end.
    engine::LogCapture log;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
};

TEST_F(CreditsRoll, OnlyChunksAndItemsWhoseFlagsTheBuildCarriesGiveLines) {
    CreditsChunk always;
    // "Both" has one of its two flags in the build and still must not show; a single match is not
    // enough.
    always.m_allCredits = {Item(CreditItemType::Header, "Team"), Item(CreditItemType::Entry, "Console", {"CONSOLE"}),
                           Item(CreditItemType::Entry, "Desktop", {"DESKTOP"}),
                           Item(CreditItemType::Entry, "Both", {"DESKTOP", "CONSOLE"})};
    CreditsChunk console;
    console.m_onlyWithBuildFlags = {"CONSOLE"};
    // This header has no flags of its own, so only the chunk's flag can keep it out.
    console.m_allCredits = {Item(CreditItemType::Header, "Console team")};
    CreditsChunk desktop;
    desktop.m_onlyWithBuildFlags = {"DESKTOP", "HEADLESS_CAPABLE"};
    desktop.m_allCredits = {Item(CreditItemType::Entry, "Tools")};

    // The null chunk must be passed over without ending the roll, as the desktop chunk after it
    // still has to give its line. The count is two lines from the first chunk, none from the
    // console one and one from the last.
    CreditsPopulator* roll = MakeRoll({&always, &console, nullptr, &desktop});
    ASSERT_EQ(roll->GetLines().size(), 3u) << "Team, Desktop and Tools only";
    EXPECT_EQ(Titles(*roll), (std::vector<std::string>{"Team", "Desktop", "Tools"}));
    for (const auto& line : roll->GetLines()) {
        // An entry's empty main and small texts hide; its title shows.
        const CreditsEntryItem* entry = line.Get()->GetComponent<CreditsEntryItem>();
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->m_titleText.Get()->GetGameObject().IsActiveInHierarchy());
        // The main text is checked only where the template has one.
        if (const TextSetter* main = entry->m_mainText.Get()) {
            EXPECT_FALSE(main->GetGameObject().IsActiveInHierarchy());
        }
    }
    EXPECT_FALSE(roll->IsDone()) << "the last line is still low";
    bool logged = false;
    // Other messages may be captured too, so one match on both level and text among all the lines
    // is enough.
    for (const engine::LogLine& line : log.GetLines())
        logged |= line.level == engine::LogLevel::Error && line.message == CreditsPopulator::c_missingMusicGroup;
    EXPECT_TRUE(logged) << "no audio layer holds the credits music group";
}

TEST_F(CreditsRoll, HoldingStartTheFullTimeSkipsForGoodAndLettingGoEarlierStartsAgain) {
    engine::GameObject* object = runtime.CreateGameObject("Skip");
    auto* skip = object->AddComponent<CreditsSkip>();
    UIInteractionStack::ButtonInputEvent confirm;
    confirm.m_buttonPressed = UIInteractionStack::PressedButton::ConfirmButton;
    EXPECT_EQ(skip->SendButtonEvent(confirm), UIInteractionFilter::EventResponse::PassEventThrough);
    UIInteractionStack::ButtonInputEvent start;
    start.m_buttonPressed = UIInteractionStack::PressedButton::StartButton;
    EXPECT_EQ(skip->SendButtonEvent(start), UIInteractionFilter::EventResponse::BlockEventPass)
        << "a press of Start goes no further";

    // Each round is one frame with Start down: the hold is added first, because Advance reads the
    // mark it leaves and clears it. Three seconds stay short of the default four.
    for (int i = 0; i < 3; ++i) {
        skip->AddHeld(1.0f);
        skip->Advance();
    }
    EXPECT_FLOAT_EQ(skip->GetTimer(), 3.0f);
    EXPECT_FALSE(skip->ShouldSkip());
    // An Advance with no hold before it is the frame in which Start was let go, so the timer falls
    // from 3 to 0.
    skip->Advance();
    EXPECT_FLOAT_EQ(skip->GetTimer(), 0.0f) << "let go before the full time";

    // Counting starts again from zero, so the fourth second reaches 4 and triggers the skip; time
    // left over from the first hold would have triggered it sooner.
    for (int i = 0; i < 4; ++i) {
        skip->AddHeld(1.0f);
        skip->Advance();
    }
    EXPECT_TRUE(skip->ShouldSkip());
    skip->Advance();
    EXPECT_TRUE(skip->ShouldSkip()) << "letting go afterwards keeps the skip";
}

}  // namespace
