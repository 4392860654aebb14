// Lifts a platform's own pause of the game: once the flag is set, its instant pause leaves the time
// scale and the flag clears. Nothing in the game pauses through it or sets the flag yet.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/frame/core/GameSpeedTimeManager.h"

class PlatformPauseSupport : public engine::Component {
public:
    void Update() override;

    bool m_isPaused = false;

private:
    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_pause =
        std::make_shared<GameSpeedTimeManager::TimeModifier>(0.0f, true);
};
