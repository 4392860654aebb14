/*
 * Plays arrivals through an area manager and records, frame by frame, which banner parts are
 * active. The fixture builds one area, a mission prefab that lists it and a banner with two plain
 * objects in place of its hierarchies. Each test turns the recording into a string of letters and
 * checks where the name or the warning first and last appears, or reads back the chosen text.
 */
#include "game/missions/areas/AreaArriveInfoDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionAreaDifficultyInformation.h"
#include "game/missions/areas/MissionPrefab.h"

namespace {

// Step length in seconds, so an index in the timeline is tenths of a second after arrival.
constexpr double kFrame = 0.1;

class ArrivalBannerTest : public testing::Test {
protected:
    ArrivalBannerTest() {
        runtime.CreateScene("InGameMission");
        area.SetName("Outpost");
        area.m_areaName = "area_outpost_name";
        area.m_warningText = "area_outpost_warning";
        engine::GameObject* ui = runtime.CreateGameObject("AreaArriveInfoDisplay");
        display = ui->AddComponent<AreaArriveInfoDisplay>();
        name = runtime.CreateGameObject("Name", nullptr, ui);
        warning = runtime.CreateGameObject("Warning", nullptr, ui);
        // Both parts start hidden, so any letter in the timeline comes from the banner's own
        // routines.
        name->SetActive(false);
        warning->SetActive(false);
        // The text setters stay unassigned; the tests read the strings the banner stores.
        display->m_mainHierarchy = name;
        display->m_warningHierarchy = warning;
        manager = runtime.CreateGameObject("AreaManager")->AddComponent<AreaManager>();
        prefab = runtime.CreateGameObject("MissionObjects")->AddComponent<MissionPrefab>();
        // Ties the scene object to the area, so that the area's hierarchy can be found when the
        // banner looks for enemies.
        prefab->m_allAreas.push_back(
            {runtime.CreateGameObject("Outpost", nullptr, &prefab->GetGameObject()), &area, {}});
        manager->RegisterMissionPrefab(prefab);
        manager->m_areaArriveInfoDisplay = display;
    }

    // Which of name and warning show at each tenth of a second after arrival, as "NW" letters.
    std::string Timeline(double seconds) {
        std::string shown;
        // The arrival goes in through the manager, so the link from manager to banner is tested
        // too.
        manager->SetPlaceInformation(&area);
        for (double t = 0; t < seconds; t += kFrame) {
            runtime.Step(kFrame);
            // Read after the step: N is the name alone, W the warning alone, B both and a dot
            // neither.
            shown +=
                name->GetActiveSelf() ? (warning->GetActiveSelf() ? 'B' : 'N') : (warning->GetActiveSelf() ? 'W' : '.');
        }
        return shown;
    }

    engine::Runtime runtime;
    AreaData area;
    AreaArriveInfoDisplay* display = nullptr;
    engine::GameObject* name = nullptr;
    engine::GameObject* warning = nullptr;
    AreaManager* manager = nullptr;
    MissionPrefab* prefab = nullptr;
};

// Counts the frames in which the letter shows, and the first and last such frame.
struct Span {
    // A value of -1 means that no frame matched.
    int first = -1, last = -1;
};
// Finds the first and last index holding any of the letters; gaps between them are not noticed.
// For ".WW." and W it gives 1 and 2. The name is looked up with N and B, since B shows it as well.
Span SpanOf(const std::string& timeline, std::initializer_list<char> letters) {
    Span s;
    for (int i = 0; i < static_cast<int>(timeline.size()); ++i)
        for (char l : letters)
            if (timeline[i] == l) {
                if (s.first < 0) s.first = i;
                s.last = i;
            }
    return s;
}

TEST_F(ArrivalBannerTest, NameForSevenSecondsWarningFromOneToSix) {
    area.m_showWarningOnArrive = true;
    const std::string timeline = Timeline(9.0);
    const Span nameSpan = SpanOf(timeline, {'N', 'B'});
    const Span warnSpan = SpanOf(timeline, {'W', 'B'});
    EXPECT_EQ(nameSpan.first, 0) << timeline;
    // Seven seconds are 70 frames, so the last is index 69. One frame of slack allows for rounding
    // when 0.1 is added up repeatedly.
    EXPECT_NEAR(nameSpan.last, 69, 1) << timeline;
    EXPECT_NEAR(warnSpan.first, 10, 1) << timeline;
    // The warning ends at six seconds, hence index 59.
    EXPECT_NEAR(warnSpan.last, 59, 1) << timeline;
    // No text is set up for this key, so the key itself comes back.
    EXPECT_EQ(display->GetMainText(), "area_outpost_name");
}

TEST_F(ArrivalBannerTest, WarningTextChoice) {
    // No flag and no enemies: no warning at all.
    EXPECT_EQ(SpanOf(Timeline(8.0), {'W', 'B'}).first, -1);

    // Enemies known in the area win over the area's own warning.
    area.m_showWarningOnArrive = true;
    // Placed under the area's own hierarchy, because the banner searches there and not in the
    // whole scene.
    runtime.CreateGameObject("Enemies", nullptr, prefab->GetAreaHierarchy(&area, true))
        ->AddComponent<MissionAreaDifficultyInformation>();
    // A second arrival in the same runtime. The first recording ran for 8 s, longer than the
    // name's 7 s, so no earlier routine is still waiting.
    Timeline(2.0);
    EXPECT_NE(display->GetWarningText().find("area_display_warning"), std::string::npos);
    EXPECT_EQ(display->GetWarningText().find("area_outpost_warning"), std::string::npos) << display->GetWarningText();
}

}  // namespace
