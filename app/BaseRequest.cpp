#include "app/BaseRequest.h"

#include "game/frame/startup/GameStartup.h"
#include "game/frontend/mainmenu/BattleStationRoute.h"

std::optional<std::string> RequestBase(int slot, const std::shared_ptr<std::string>& failure) {
    GameStartup* startup = GameStartup::Instance();
    if (startup == nullptr) return "the start-up scene has no GameStartup to open the home base with";
    startup->SetSkipToBase(slot, {}, [failure](const std::string& why) { *failure = why; });
    // The menu's way out of a slot, but into the base even for a new game: the base was asked for.
    startup->SetSkipToBaseRoute([] { BattleStationRoute::Go(BattleStationRoute::Scenes{}, false); });
    return std::nullopt;
}
