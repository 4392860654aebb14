/*
 * Compares and hashes catalogue items by identifier name alone, so equal items share a hash; the
 * dynamic_cast makes null and foreign objects unequal.
 */
#include "game/frame/content/CatalogueAsset.h"

#include <functional>

bool CatalogueAsset::Equals(const engine::Object* other) const {
    const auto* asset = dynamic_cast<const CatalogueAsset*>(other);
    return asset && asset->GetIdentifierName() == GetIdentifierName();
}

size_t CatalogueAsset::GetHashCode() const { return std::hash<std::string>{}(GetIdentifierName()); }

bool CatalogueAsset::AreEqual(const CatalogueAsset* a, const CatalogueAsset* b) {
    // Past this line both pointers are set.
    if (!a || !b) return a == b;
    return a->GetIdentifierName() == b->GetIdentifierName();
}
