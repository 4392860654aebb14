// The list of assets a content bundle carries for lookups by name (audio clips, mostly): a
// bundle's file pack is its asset named after the bundle with "_filepack" appended.
#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"

class AssetBundleFilePack final : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Scans the list.
    bool ContainsObjectNameEditor(const std::string& name) const;
    // Through the name cache, built on first use (a later asset of a name replaces an earlier one).
    bool ContainsObjectNameRuntime(const std::string& name);
    // The asset of that name, or nullptr; one of another type is logged as an error.
    engine::Asset* GetObjectRuntime(const std::string& name, const std::type_info& type);
    template <class T>
    T* GetObjectRuntime(const std::string& name) {
        return dynamic_cast<T*>(GetObjectRuntime(name, typeid(T)));
    }

    void SetObjects(std::vector<engine::Asset*> objects);

private:
    void BuildCache();

    std::vector<engine::Asset*> m_allObjects;
    std::unordered_map<std::string, engine::Asset*> m_objectNameCache;
    bool m_hasNameCache = false;
};
