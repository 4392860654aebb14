/*
 * Checks VersionInfo by feeding it texts through InitFromText, with no content asset involved. The
 * parameterised test first fills the two configured flag lists through VisitFields, then parses a
 * text and compares flags and release mark. The plain tests cover the number and the display
 * string, the rule that the first text wins, and version lines that raise. Each test builds its
 * own runtime, so no component state carries over between cases.
 */
#include "game/frame/startup/VersionInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/content/FieldVisitor.h"

namespace {

struct BuildInfoCase {
    const char* text;
    std::vector<std::string> mustFlags;
    std::vector<std::string> doNotFlags;
    std::set<std::string> expectedFlags;
    bool expectedDoNotRelease;
};

class VersionInfoCases : public ::testing::TestWithParam<BuildInfoCase> {};

}  // namespace

TEST_P(VersionInfoCases, ReadsFlagsAndReleaseMark) {
    const BuildInfoCase& c = GetParam();
    engine::Runtime runtime;
    auto* info = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("S"))->AddComponent<VersionInfo>();
    // Fill the configured flag lists through the same road content takes.
    struct ListFiller : engine::FieldVisitor {
        const BuildInfoCase* c;
        std::vector<std::string>* target = nullptr;
        size_t index = 0;
        // A string visited outside an array finds target null and is left alone, so
        // m_displayFormat keeps its default.
        void Value(const char*, std::string& v) override {
            if (target) v = (*target)[index++];
        }
        void Value(const char*, bool&) override {}
        void Value(const char*, int32_t&) override {}
        void Value(const char*, int64_t&) override {}
        void Value(const char*, uint64_t&) override {}
        void Value(const char*, float&) override {}
        void Value(const char*, double&) override {}
        void Value(const char*, engine::Vector2&) override {}
        void Value(const char*, engine::Vector3&) override {}
        void Value(const char*, engine::Vector4&) override {}
        void Value(const char*, engine::Quaternion&) override {}
        void Value(const char*, engine::Color&) override {}
        void Value(const char*, engine::Rect&) override {}
        void EnumValue(const char*, int32_t&, const char* const*, size_t) override {}
        void Reference(const char*, const engine::ReferenceSlot&) override {}
        void AssetReference(const char*, engine::Asset*&, const std::type_info&) override {}
        bool BeginRecord(const char*) override { return false; }
        void EndRecord() override {}
        bool BeginArray(const char* name, size_t& size) override {
            // Any array name other than the required list gets the do-not-release list, so a
            // further array field in VersionInfo would need its own branch here.
            target = std::string(name) == "m_mustForReleaseFlags" ? &copyMust : &copyDoNot;
            size = target->size();
            // Restarts the count so that the second list is also read from its first entry.
            index = 0;
            return true;
        }
        void EndArray() override { target = nullptr; }
        std::vector<std::string> copyMust, copyDoNot;
    } filler;
    filler.copyMust = c.mustFlags;
    filler.copyDoNot = c.doNotFlags;
    info->VisitFields(filler);

    // Must follow VisitFields: the release mark is computed while parsing, and lists filled later
    // would not change it.
    info->InitFromText(c.text);
    // Checks only that the expected flags are present; an extra flag would not fail the case.
    for (const auto& flag : c.expectedFlags) EXPECT_TRUE(info->ContainsFlag(flag)) << flag;
    EXPECT_EQ(info->DoNotRelease(), c.expectedDoNotRelease);
}

// In the fourth case the required RELEASE is there, so the mark comes from DEV alone. The second
// shows that "\r\n" leaves no stray "\r" on a line and that ";;" yields an empty flag.
INSTANTIATE_TEST_SUITE_P(
    BuildInfo, VersionInfoCases,
    ::testing::Values(BuildInfoCase{"13100\nbuild\nA;B", {}, {}, {"A", "B"}, false},
                      BuildInfoCase{"13100\r\nbuild\r\nA;;B", {}, {}, {"A", "", "B"}, false},
                      // An empty third line is one empty flag, so a required flag is missing.
                      BuildInfoCase{"13100\nbuild\n\n", {"RELEASE"}, {}, {""}, true},
                      BuildInfoCase{"13100\nbuild\nRELEASE;DEV", {"RELEASE"}, {"DEV"}, {"RELEASE", "DEV"}, true},
                      // Two lines: no flags, and missing flags do not mark the build.
                      BuildInfoCase{"13100\nbuild\n", {"RELEASE"}, {}, {}, false}));

TEST(VersionInfoTest, VersionNumberAndText) {
    engine::Runtime runtime;
    auto* info = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("S"))->AddComponent<VersionInfo>();
    // Init finds no text here and leaves the component uninitialised, which is why the
    // InitFromText call below still takes effect.
    EXPECT_EQ(info->GetVersionString(), "v") << "no build information at all";
    EXPECT_EQ(info->GetVersionNumber(), 0);

    // The version line is trimmed and may carry a plus sign, so it parses as 13100.
    info->InitFromText("  +13100 \nAlpha 3\nA");
    EXPECT_EQ(info->GetVersionNumber(), 13100);
    EXPECT_EQ(info->GetVersionString(), "vAlpha 3");
    EXPECT_FALSE(info->ContainsFlag("a")) << "flags compare case-sensitively";
    info->InitFromText("ignored once initialised");
    EXPECT_EQ(info->GetVersionNumber(), 13100);
}

TEST(VersionInfoTest, BadVersionLineRaises) {
    // A letter after digits, a value beyond Int32, and an empty first line. The last is a line
    // that exists, so it is parsed and refused, unlike a missing line, which gives 0.
    for (const char* text : {"12a\nx\ny", "99999999999\nx\ny", "\nx\ny"}) {
        engine::Runtime runtime;
        auto* info = runtime.CreateGameObject("S", runtime.CreateScene("S"))->AddComponent<VersionInfo>();
        // Does not throw, since the version line is only stored at this point.
        info->InitFromText(text);
        EXPECT_ANY_THROW(info->GetVersionNumber()) << text;
    }
}
