// The --base road: asks the start-up to open the home base with a campaign slot's save.
#pragma once

#include <memory>
#include <optional>
#include <string>

// Asks the start-up scene's GameStartup to load slot `slot` and open the home base (the base's
// flow then plays the new-game cutscene or starts normally). Answers why not without a start-up.
// When the slot cannot be loaded, `*failure` is set to why (naming slot and file) and the game is
// asked to quit.
std::optional<std::string> RequestBase(int slot, const std::shared_ptr<std::string>& failure);
