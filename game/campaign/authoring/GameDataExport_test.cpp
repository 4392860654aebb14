/*
 * Checks the export by reading its text back with a small parser and comparing rows by position,
 * so a row that is lost, added or moved fails a test. The fixture puts the exporter into a test
 * world and gives it the campaign data but no gear, upgrade or language source. Tests then add
 * missions or champions to that world before asking for the text; the first one adds nothing and
 * compares the raw text.
 */
#include "game/campaign/authoring/GameDataExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/campaign/testing/CampaignTestWorld.h"
#include "game/missions/manager/MissionDataTemplate.h"

namespace {

// A standard reader of comma-separated text: quoted fields, doubled quotes, line breaks inside.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starting with one row of one empty field means back() has something to append to from the
    // first character on.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one, and ++i steps over the second. A
            // quote that is the last character has no partner and closes the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                rows.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    // A text ending in a line break leaves a last row with one empty field, which is dropped here.
    // A blank line in the middle stays as such a row, and the row numbers in the tests count it.
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

class GameDataExportTest : public testing::Test {
protected:
    GameDataExportTest() {
        exporter = w.world.runtime.CreateGameObject("Export")->AddComponent<GameDataExport>();
        // The gear and upgrade lists stay null, so their sections come out as a title and a header
        // without rows.
        exporter->m_campaignData = &w.campaign;
    }
    std::vector<std::vector<std::string>> Rows() { return ReadCsv(exporter->BuildText()); }

    campaign_test::CampaignTestWorld w;
    GameDataExport* exporter = nullptr;
};

TEST_F(GameDataExportTest, SectionsComeInOrderWithBlankLinesBetween) {
    const std::string text = exporter->BuildText();
    EXPECT_EQ(text,
              "Campaign Missions (Excluding Dynamic Missions)\nMission Name,Reward Credits,Reward Research\n"
              "\nChampions\nName,Reward Credits,Reward Research\n"
              "\nCrew Gear\nName,Credits Cost,Research Required\n"
              "\nCrew Gear Presets\nName,Credits Cost,Research Required\n"
              "\nShip Upgrades\nName,Credits Cost,Research Required\n");
}

TEST_F(GameDataExportTest, EveryFixedMissionIsListedAndAGeneratedOneIsLeftOut) {
    w.Mission({.reference = "M1", .rewardFunds = 100, .rewardResearch = 7});
    CampaignMissionData& generated = w.Mission({.reference = "M2", .rewardFunds = 50});
    MissionDataTemplate generator;
    // Having a template is what marks M2 as generated. It sits between two fixed missions, so
    // leaving it out must not cut the list short.
    generated.SetMissionDataTemplate(&generator);
    w.Mission({.reference = "M3", .rewardFunds = 300, .rewardResearch = 9});

    // No language here: the titles read as missing texts; the shipped scene's export reads English.
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 5u);
    // Rows 0 and 1 are the section's title and header, so M1 is row 2 and M3 row 3. begin() + 1
    // skips the name.
    EXPECT_EQ(std::vector<std::string>(rows[2].begin() + 1, rows[2].end()), (std::vector<std::string>{"100", "7"}));
    EXPECT_EQ(std::vector<std::string>(rows[3].begin() + 1, rows[3].end()), (std::vector<std::string>{"300", "9"}));
    EXPECT_EQ(rows[4], std::vector<std::string>{""}) << "then the blank line: the generated one is left out";
}

TEST_F(GameDataExportTest, NamesHoldingCommasQuotesAndLineBreaksRoundTrip) {
    const std::vector<std::string> names = {"Plain", "Vor, the Unbroken", "The \"Hammer\"", "Two\nLines",
                                            "All, \"of\"\r\nthem"};
    for (size_t i = 0; i < names.size(); ++i) {
        ReravidChampionData& champion = w.Champion("Champion_" + std::to_string(i), 0);
        ASSERT_EQ(w.world.fields.Apply(champion, {{"m_championName", names[i]}, {"m_rewardCredits", int(i)}}), "");
    }
    const auto rows = Rows();
    // Title and header of the missions, blank line, title and header of the champions.
    ASSERT_GE(rows.size(), 5 + names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(rows[5 + i], (std::vector<std::string>{names[i], std::to_string(i), "0"}));
    // The reader gives the same field with or without quotes, so needless quoting shows up only in
    // the raw text.
    EXPECT_EQ(GameDataExport::CsvField("Plain"), "Plain") << "a plain name is written as it is";
}

}  // namespace
