// The --base road: asks the start-up to open the home base with a campaign slot's save.
#pragma once

#include <memory>
#include <optional>
#include <string>

// Asks the start-up scene's GameStartup to load slot `slot` and leave for the home base as the
// menu's slot screen leaves (a finished campaign's popup first, the normal start once a mission is
// done, else the new-game cutscene; never straight into a mission). Answers why not without a start-up.
// When the slot cannot be loaded, `*failure` is set to why (naming slot and file) and the game is
// asked to quit.
std::optional<std::string> RequestBase(int slot, const std::shared_ptr<std::string>& failure);
