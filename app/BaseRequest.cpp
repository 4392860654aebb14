#include "BaseRequest.h"

#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameStartup.h"

std::optional<std::string> RequestBase(int slot, const std::shared_ptr<std::string>& failure) {
    GameStartup* startup = GameStartup::Instance();
    if (startup == nullptr) return "the start-up scene has no GameStartup to open the home base with";
    startup->SetSkipToBase(
        slot,
        [] {
            if (BattleStationGameFlow* flow = BattleStationGameFlow::Instance())
                flow->OpenFromSlot();
            else
                DebugLogWrapper::LogError("[BASE] The home base scene has no BattleStationGameFlow");
        },
        [failure](const std::string& why) { *failure = why; });
    return std::nullopt;
}
