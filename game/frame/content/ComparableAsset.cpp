#include "game/frame/content/ComparableAsset.h"

#include <functional>

bool ComparableAsset::Equals(const engine::Object* other) const {
    const auto* asset = dynamic_cast<const ComparableAsset*>(other);
    return asset && asset->GetIdentifierName() == GetIdentifierName();
}

size_t ComparableAsset::GetHashCode() const { return std::hash<std::string>{}(GetIdentifierName()); }

std::string ComparableAsset::GetIdentifierName() const {
    if (!s_hasCachedName) {
        s_cachedName = GetName();
        s_hasCachedName = true;
    }
    return s_cachedName;
}

int32_t ComparableAsset::GetCachedObjectId() const {
    if (!s_hasCachedObjectId) {
        s_cachedObjectId = GetInstanceID();
        s_hasCachedObjectId = true;
    }
    return s_cachedObjectId;
}

bool ComparableAsset::AreEqual(const ComparableAsset* a, const ComparableAsset* b) {
    if (!a || !b) return a == b;
    return a->GetIdentifierName() == b->GetIdentifierName();
}
