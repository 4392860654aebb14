// The mess hall's statistics panel at the shipped home base: a fresh campaign's eight figures,
// one line at a time after a second, with a separator between each two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/FreshCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/frontend/widgets/StatsDisplayText.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "engine/sprites/SlicedSprite.h"

namespace {

// Boots the hub from a fresh campaign and reads the mess hall screen the way a player would see
// it. The test waits for the opening cutscene to end, goes to the mess hall, waits for its screen
// to switch on, and only then starts timing the panel. What it checks are the children of the
// Stats node, so the widget's own output is compared rather than its internal state.
class HomeBaseMessHallStats : public FreshCampaignFixture {
protected:
    HomeBaseMessHallStats() : FreshCampaignFixture("home-base-stats") {}
};

TEST_F(HomeBaseMessHallStats, AFreshCampaignShowsEightLinesOneByOneWithNoCreditsEarned) {
    ASSERT_EQ(newCampaign, 0);
    ASSERT_EQ(RequestBase(0, failure), std::nullopt);
    auto atArea = [] {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        BattleStationNavigation* navigation = BattleStationNavigation::Instance();
        return flow && !flow->GetCutscene() && navigation && navigation->GetCurrentArea();
    };
    // At most 3600 frames, so a hub that never reaches an area fails at the assertion below
    // instead of looping for ever. The lambda tests both instances for null because neither needs
    // to exist yet in the first frames.
    for (int frame = 0; frame < 30 * 120 && !atArea(); ++frame) runtime->Step(c_frame);
    ASSERT_TRUE(atArea()) << *failure;
    engine::GameObject* messHall = engine::GameObject::Find("MessHall");
    ASSERT_NE(messHall, nullptr);
    BattleStationNavigation::Instance()->GoToArea(messHall->GetComponent<BattleStationArea>());
    engine::GameObject* screens = engine::GameObject::Find("Screens");
    ASSERT_NE(screens, nullptr);
    engine::Transform* screenNode = screens->GetTransform().Find("MessHallScreen");
    ASSERT_NE(screenNode, nullptr);
    engine::GameObject* screen = &screenNode->GetGameObject();
    for (int frame = 0; frame < 30 * 10 && !screen->GetActiveSelf(); ++frame) runtime->Step(c_frame);
    ASSERT_TRUE(screen->IsActiveInHierarchy());
    engine::Transform* stats = screen->GetTransform().Find("Stats");
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(stats->GetGameObject().GetComponent<StatsDisplayText>(), nullptr);

    // Sorts the children by component: a text mesh is a line, a sliced sprite without one is a
    // separator, and other children are ignored. It reads the node afresh on each call, so it can
    // be used before and after the lines appear.
    auto lines = [&] {
        std::vector<std::string> texts;
        size_t separators = 0;
        for (size_t i = 0; i < stats->GetChildCount(); ++i) {
            engine::GameObject& child = stats->GetChild(i)->GetGameObject();
            if (auto* mesh = child.GetComponent<MultiFontTextMesh>())
                texts.push_back(engine::Utf16::ToUtf8(mesh->GetBasicString()));
            else if (child.GetComponent<engine::SlicedSprite>())
                ++separators;
        }
        return std::make_pair(texts, separators);
    };
    // Lines come one per frame once the panel has waited its second.
    Seconds(0.5f);
    EXPECT_LT(lines().first.size(), 8u);
    Seconds(2.0f);
    const auto [texts, separators] = lines();
    ASSERT_EQ(texts.size(), 8u);
    // Separators stand only between lines, so eight lines give seven.
    EXPECT_EQ(separators, 7u);
    EXPECT_EQ(texts[0], "Missions completed: 0");
    EXPECT_EQ(texts[2], "Credits earned: 0") << "the starting credits were not earned";
    for (size_t i = 0; i < stats->GetChildCount(); ++i)
        EXPECT_TRUE(stats->GetChild(i)->GetGameObject().GetActiveSelf());
}

}  // namespace
