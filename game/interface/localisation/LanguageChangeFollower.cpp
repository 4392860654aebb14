/*
 * Ties one refresh callback to the catalogue's language-change event; the flag guards the
 * subscription id, so a second Follow drops the earlier subscription first.
 */
#include "game/interface/localisation/LanguageChangeFollower.h"

#include "game/interface/localisation/LanguageCatalogue.h"

void LanguageChangeFollower::Follow(std::function<void()> refresh) {
    Stop();
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue) return;
    m_languageSubscription = catalogue->OnLanguageChanged.Subscribe(std::move(refresh));
    m_isRegisteredForUpdate = true;
}

void LanguageChangeFollower::Stop() {
    if (!m_isRegisteredForUpdate) return;
    // With no catalogue left there is nothing to unsubscribe from, yet the flag is still cleared.
    if (LanguageCatalogue* catalogue = LanguageCatalogue::InstanceDontFetch())
        catalogue->OnLanguageChanged.Unsubscribe(m_languageSubscription);
    m_isRegisteredForUpdate = false;
}
