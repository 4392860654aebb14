/*
 * Compares and hashes assets by a name that is read once and kept, so a later rename changes
 * neither equality nor hash.
 */
#include "game/frame/content/ComparableAsset.h"

#include <functional>

bool ComparableAsset::Equals(const engine::Object* other) const {
    const auto* asset = dynamic_cast<const ComparableAsset*>(other);
    return asset && asset->GetIdentifierName() == GetIdentifierName();
}

size_t ComparableAsset::GetHashCode() const {
    // Lookups hash every frame; the identifier is content data, fixed once loaded.
    if (!m_hasCachedHash) {
        m_cachedHash = std::hash<std::string>{}(GetIdentifierName());
        m_hasCachedHash = true;
    }
    return m_cachedHash;
}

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
    // With a null on either side, or the same pointer on both, the pointers decide: two nulls are
    // equal, one null is not. Past this line both can be dereferenced.
    if (!a || !b || a == b) return a == b;
    return a->GetIdentifierName() == b->GetIdentifierName();
}
