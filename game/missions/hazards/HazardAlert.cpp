/*
 * Builds hazard alerts and puts them on or takes them off the alert strip; the caller owns each
 * alert and has to keep it alive while it is registered.
 */
#include "game/missions/hazards/HazardAlert.h"

#include "game/interface/localisation/LanguageCatalogue.h"

namespace HazardAlert {

std::unique_ptr<Alert> Make(const std::string& key, bool timerAndProgress, int priority) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // An empty key is not looked up and gives an empty title, as a missing text does.
    PreProcessedStringPtr text = catalogue && !key.empty() ? catalogue->GetNamedText(key) : nullptr;
    return std::make_unique<Alert>(text ? text->GetProcessed() : ProcessedString::Empty(),
                                   EventAlertDisplay::BackgroundType::Red, timerAndProgress, timerAndProgress, priority,
                                   ProcessedString::Empty());
}

void Show(Alert* alert, bool shown) {
    EventAlertController* strip = EventAlertController::Instance();
    // Repeated calls with the same value do nothing. If showing finds no strip, the alert stays
    // unregistered and a later call tries again.
    if (!alert || alert->IsRegistered() == shown) return;
    if (shown) {
        if (strip) strip->RegisterActiveAlert(alert);
    } else if (EventAlertController* owner = EventAlertController::InstanceDontFetch()) {
        owner->RemoveActiveAlert(alert);
    }
}

}  // namespace HazardAlert
