// A store-page link on a menu button. This edition opens no browser from the game, so it only
// carries its settings for the content that places it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UISelectable;

class LaunchURLButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Handle<UISelectable> m_item;
    // Set by the content that places the button; there is no page to default to.
    std::string m_url;
    bool m_launchInSteamBrowser = true;
};
