/*
 * Checks which text the version display hands to its TextSetter, with and without a VersionInfo
 * present. A recording setter stands in for the label, and the tests vary whether the VersionInfo
 * is created before the display's first enable, after it or not at all.
 */
#include "game/interface/widgets/ShowVersionBuildInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/interface/localisation/TextSetter.h"

namespace {

// Keeps the last text and counts the calls, so a test can tell a repeated set from a single one.
class RecordingTextSetter : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override {
        last = std::move(text);
        ++sets;
    }
    ProcessedStringPtr last;
    int sets = 0;
};

class ShowVersionBuildInfoTest : public ::testing::Test {
protected:
    ShowVersionBuildInfoTest() { runtime.CreateScene("MainMenu"); }

    // The fields go in before the build text is read. Of that text, the first line fills {0} and
    // the second {1} in a display format.
    VersionInfo* AddVersionInfo(const std::string& buildInfo, const nlohmann::json& fields = nlohmann::json::object()) {
        auto* info = runtime.CreateGameObject("SystemPrefab")->AddComponent<VersionInfo>();
        EXPECT_EQ(TestFields().Apply(*info, fields), "");
        info->InitFromText(buildInfo);
        return info;
    }
    ShowVersionBuildInfo* AddDisplay() {
        // The display needs its text handle before its first OnEnable, which would otherwise find
        // no target and set nothing. The batch holds that enable back until the field has been
        // applied.
        runtime.BeginCreationBatch();
        engine::GameObject* label = runtime.CreateGameObject("VersionLabel");
        text = label->AddComponent<RecordingTextSetter>();
        auto* display = label->AddComponent<ShowVersionBuildInfo>();
        EXPECT_EQ(TestFields().Name("text", text).Apply(*display, {{"m_versionInfoText", "text"}}), "");
        runtime.EndCreationBatch();
        return display;
    }

    engine::Runtime runtime;
    RecordingTextSetter* text = nullptr;
};

TEST_F(ShowVersionBuildInfoTest, ShowsTheVersionTextAsItIsInSlotZero) {
    AddVersionInfo("12800\n1.4.2 (ab12)\nRELEASE");
    AddDisplay();
    ASSERT_EQ(text->sets, 1);
    // By default only the second line is shown, with a v in front; the number and the last line do
    // not appear.
    EXPECT_EQ(text->last->GetString(), u"v1.4.2 (ab12)");
    EXPECT_EQ(text->last->GetDefaultFontIndex(), 0);
    EXPECT_FALSE(text->last->IsMultiFont());
}

TEST_F(ShowVersionBuildInfoTest, UsesTheSceneDisplayFormat) {
    AddVersionInfo("12800\nBeta\n", {{"m_displayFormat", "Build {0} - {1}"}});
    AddDisplay();
    EXPECT_EQ(text->last->GetString(), u"Build 12800 - Beta");
}

TEST_F(ShowVersionBuildInfoTest, WithoutBuildInformationHolderShowsTheMissingText) {
    AddDisplay();
    ASSERT_EQ(text->sets, 1);
    EXPECT_EQ(text->last->GetString(), u"***MISSING***");
}

TEST_F(ShowVersionBuildInfoTest, EveryEnableSetsTheTextAgain) {
    ShowVersionBuildInfo* display = AddDisplay();
    // This comes after the display's first enable, which has already set the missing text.
    // Enabling it again makes the second set, and that one finds the version.
    AddVersionInfo("1\n2\n3");
    display->SetEnabled(false);
    display->SetEnabled(true);
    ASSERT_EQ(text->sets, 2);
    EXPECT_EQ(text->last->GetString(), u"v2");
}

}  // namespace
