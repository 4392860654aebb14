// An addressed reference to a scene-object template: data holds these instead of the template
// itself, and the addressed-content layer loads the template when it is wanted. Its asset
// identifier is the template's content path ("templates/missions/C01_M01_Objects.json"); empty
// when the reference points nowhere. Loads are kept per reference object, not per identifier.
#pragma once

#include <string>

namespace engine {
class FieldVisitor;
}

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string assetGUID) : m_assetGUID(std::move(assetGUID)) {}

    void VisitFields(engine::FieldVisitor& v);

    const std::string& GetAssetGUID() const { return m_assetGUID; }
    bool RuntimeKeyIsValid() const { return !m_assetGUID.empty(); }
    // For log lines: "[<identifier>]".
    std::string ToString() const { return "[" + m_assetGUID + "]"; }

private:
    std::string m_assetGUID;
};
