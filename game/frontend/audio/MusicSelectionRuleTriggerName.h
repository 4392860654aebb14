// One music trigger as design data: game code raises and lowers it by name, and music selections
// name it among the triggers they need on or off. Its key in the rules' counts is its hash name.
#pragma once

#include <string>

#include "game/frame/content/CatalogueAsset.h"

class MusicSelectionRuleTriggerName : public CatalogueAsset {
public:
    // The asset's name, kept after the first use.
    const std::string& GetHashName() const;

    std::string GetIdentifierName() const override { return GetName(); }
    // Triggers are known through the selections and the rules that name them, not a catalogue.
    void AddToCatalogue() override {}

private:
    mutable std::string m_hashNameCached;
};
