/*
 * Loads a scene and waits, through a scene-loaded subscription that removes itself, for the
 * start-up object to appear.
 */
#include "game/missions/authoring/SkipMissionLaunch.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "game/frame/startup/GameStartup.h"

namespace SkipMissionLaunch {

void LoadAndArm(const std::string& sceneToLoad, std::function<void(GameStartup&)> arm) {
    engine::Runtime& runtime = engine::Runtime::Current();
    // The id is known only after Subscribe returns, yet the handler needs it to unsubscribe, so
    // both share one heap cell.
    auto subscription = std::make_shared<engine::SubscriptionId>(0);
    *subscription =
        runtime.OnSceneLoaded.Subscribe([subscription, arm = std::move(arm)](engine::Scene*, engine::LoadSceneMode) {
            GameStartup* startup = GameStartup::Instance();
            if (!startup) return;  // not this scene: the next load may bring it
            arm(*startup);
            engine::Runtime::Current().OnSceneLoaded.Unsubscribe(*subscription);
        });
    // Loaded after subscribing, so that this load's own event reaches the handler.
    runtime.LoadScene(sceneToLoad, engine::LoadSceneMode::Single);
}

}  // namespace SkipMissionLaunch
