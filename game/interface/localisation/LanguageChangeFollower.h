// Keeps a widget's default language text current: from Follow until Stop, the given refresh runs
// on every language change. The owner calls Stop when it is destroyed.
#pragma once

#include <functional>

#include "engine/Event.h"

class LanguageChangeFollower {
public:
    // Nothing happens when there is no language catalogue.
    void Follow(std::function<void()> refresh);
    void Stop();

    bool IsRegisteredForUpdate() const { return m_isRegisteredForUpdate; }

private:
    bool m_isRegisteredForUpdate = false;
    engine::SubscriptionId m_languageSubscription = 0;
};
