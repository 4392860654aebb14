// Base of the design data that enters a catalogue at start-up (crew roles, gear, game modes, ...).
// An item's identity is its identifier name: two items with the same identifier name are the same
// item, so that a name read from a save and a loaded asset compare as one.
#pragma once

#include <cstddef>
#include <string>

#include "engine/content/Asset.h"

class CatalogueAsset : public engine::Asset {
public:
    // False for nothing and for anything that is not a catalogue asset.
    virtual bool Equals(const engine::Object* other) const;
    virtual size_t GetHashCode() const;
    virtual std::string GetIdentifierName() const = 0;
    virtual void AddToCatalogue() = 0;

    // The equality operators on references: two nothings are equal, one nothing is not, else the
    // identifier names decide.
    static bool AreEqual(const CatalogueAsset* a, const CatalogueAsset* b);

    // For hashed containers keyed by item.
    struct Hash {
        size_t operator()(const CatalogueAsset* a) const { return a ? a->GetHashCode() : 0; }
    };
    struct Equal {
        bool operator()(const CatalogueAsset* a, const CatalogueAsset* b) const { return AreEqual(a, b); }
    };
};
