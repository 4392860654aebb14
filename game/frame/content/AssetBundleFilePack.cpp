/*
 * Finds a bundle's assets by name, either by scanning the list or through a map built on the first
 * runtime lookup and kept until SetObjects replaces the list.
 */
#include "game/frame/content/AssetBundleFilePack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TypeNames.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(AssetBundleFilePack);

void AssetBundleFilePack::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_allObjects", m_allObjects); }

void AssetBundleFilePack::SetObjects(std::vector<engine::Asset*> objects) {
    m_allObjects = std::move(objects);
    // The map points at the old list's assets. The flag must be reset with it, or BuildCache would
    // return early and leave the map empty.
    m_objectNameCache.clear();
    m_hasNameCache = false;
}

bool AssetBundleFilePack::ContainsObjectNameEditor(const std::string& name) const {
    for (const engine::Asset* asset : m_allObjects)
        if (asset && asset->GetName() == name) return true;
    return false;
}

void AssetBundleFilePack::BuildCache() {
    if (m_hasNameCache) return;
    for (engine::Asset* asset : m_allObjects)
        if (asset) m_objectNameCache[asset->GetName()] = asset;
    m_hasNameCache = true;
}

bool AssetBundleFilePack::ContainsObjectNameRuntime(const std::string& name) {
    BuildCache();
    return m_objectNameCache.count(name) != 0;
}

engine::Asset* AssetBundleFilePack::GetObjectRuntime(const std::string& name, const std::type_info& type) {
    BuildCache();
    auto it = m_objectNameCache.find(name);
    if (it == m_objectNameCache.end()) return nullptr;
    // A type derived from the requested one is accepted too.
    if (!engine::TypeNames::IsInstanceOf(*it->second, type)) {
        DebugLogWrapper::LogError(GetName() + ": \"" + name + "\" is a " + engine::TypeNames::Of(typeid(*it->second)) +
                                  ", not a " + engine::TypeNames::Of(type));
        return nullptr;
    }
    return it->second;
}
