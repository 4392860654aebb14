// Base of design data that is not loaded through a catalogue (areas, champions, skill abilities)
// but is known by name all the same: its identifier name is the asset's name as it was first
// asked for, and two assets with the same identifier name are equal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/Asset.h"

class ComparableAsset : public engine::Asset {
public:
    // False for nothing and for anything that is not a comparable asset.
    virtual bool Equals(const engine::Object* other) const;
    virtual size_t GetHashCode() const;
    // The asset's name, taken on the first call and kept.
    virtual std::string GetIdentifierName() const;
    // The asset's instance id, taken on the first call and kept.
    int32_t GetCachedObjectId() const;

    // The equality operators on references: two nothings are equal, one nothing is not, else the
    // identifier names decide.
    static bool AreEqual(const ComparableAsset* a, const ComparableAsset* b);

    struct Hash {
        size_t operator()(const ComparableAsset* a) const { return a ? a->GetHashCode() : 0; }
    };
    struct Equal {
        bool operator()(const ComparableAsset* a, const ComparableAsset* b) const { return AreEqual(a, b); }
    };

private:
    mutable bool m_hasCachedHash = false;
    mutable size_t m_cachedHash = 0;
    // Caches of this asset (despite the prefix, one per asset).
    mutable bool s_hasCachedName = false;
    mutable std::string s_cachedName;
    mutable bool s_hasCachedObjectId = false;
    mutable int32_t s_cachedObjectId = 0;
};
