// The credits screen: ducks the other sounds while it shows, reports the game's completion to the
// usage analytics, and goes back to the main menu once, when the roll is done or skipped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CreditsPopulator;
class CreditsSkip;

class CreditsScreen : public engine::Component {
public:
    static constexpr const char* c_returnScene = "MainMenu";

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool HasLoaded() const { return m_hasLoaded; }

    engine::Handle<CreditsPopulator> m_credits;
    engine::Handle<CreditsSkip> m_skip;

private:
    bool m_hasLoaded = false;
};
