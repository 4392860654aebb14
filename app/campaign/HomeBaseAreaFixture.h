// Test support: a fresh campaign's home base opened from slot 0 (`--base 0`) until its flow shows
// an area, for tests of one area's screen.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/BaseRequest.h"
#include "app/FreshCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"

class HomeBaseAreaFixture : public FreshCampaignFixture {
protected:
    explicit HomeBaseAreaFixture(const std::string& folder) : FreshCampaignFixture(folder) {}

    // The base open past its new-game cutscene.
    void OpenBase() {
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        for (int frame = 0; frame < 30 * 60 && !(Flow() && Navigation() && Navigation()->GetCurrentArea()); ++frame)
            runtime->Step(c_frame);
        ASSERT_TRUE(Flow() && Navigation()->GetCurrentArea()) << *failure;
        Seconds(1.0f);
    }
    // The hub moved to the named area, its camera move given time.
    void GoTo(const std::string& area) {
        engine::GameObject* object = engine::GameObject::Find(area);
        ASSERT_NE(object, nullptr);
        Navigation()->GoToArea(object->GetComponent<BattleStationArea>());
        Seconds(2.0f);
    }
    static BattleStationGameFlow* Flow() { return BattleStationGameFlow::Instance(); }
    static BattleStationNavigation* Navigation() { return BattleStationNavigation::Instance(); }
};
