// The alert-strip entries of the hazards: red, with an empty bar text, built from a language key,
// and shown or hidden only when that changes.
#pragma once

#include <memory>
#include <string>

#include "game/control/alerts/EventAlertController.h"

namespace HazardAlert {

using Alert = EventAlertController::ActiveEventAlert;

std::unique_ptr<Alert> Make(const std::string& key, bool timerAndProgress, int priority = 100);
void Show(Alert* alert, bool shown);

}  // namespace HazardAlert
