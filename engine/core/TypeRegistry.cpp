#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentTypeInfo> components;
    std::map<std::string, AssetTypeInfo> assets;
    // By C++ type, kept on registration (lookups may come from loader threads); a type under
    // several names answers its first name, as a walk of the names would.
    std::unordered_map<std::type_index, const ComponentTypeInfo*> componentsByType;
    std::unordered_map<std::type_index, const AssetTypeInfo*> assetsByType;
};

// Function-local so static registrars in any translation unit find it constructed.
Registry& Get() {
    static Registry registry;
    return registry;
}

template <class Info>
void Index(std::map<std::string, Info>& byName, std::unordered_map<std::type_index, const Info*>& byType,
           std::string name, Info info) {
    auto [it, added] = byName.insert_or_assign(std::move(name), std::move(info));
    if (!added) {
        // A name registered again may have changed its type: index everything afresh.
        byType.clear();
        for (auto& [n, i] : byName) byType.emplace(i.type, &i);
        return;
    }
    auto [at, fresh] = byType.emplace(it->second.type, &it->second);
    if (!fresh && it->first < at->second->name) at->second = &it->second;
}

}  // namespace

void TypeRegistry::RegisterComponent(ComponentTypeInfo info) {
    std::string name = info.name;
    Index(Get().components, Get().componentsByType, std::move(name), std::move(info));
}

void TypeRegistry::RegisterAsset(AssetTypeInfo info) {
    std::string name = info.name;
    Index(Get().assets, Get().assetsByType, std::move(name), std::move(info));
}

const ComponentTypeInfo* TypeRegistry::FindComponent(const std::string& name) {
    auto& m = Get().components;
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const ComponentTypeInfo* TypeRegistry::FindComponent(std::type_index type) {
    auto& m = Get().componentsByType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

const AssetTypeInfo* TypeRegistry::FindAsset(const std::string& name) {
    auto& m = Get().assets;
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const AssetTypeInfo* TypeRegistry::FindAsset(std::type_index type) {
    auto& m = Get().assetsByType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::ComponentTypeNames() {
    std::vector<std::string> out;
    for (auto& [name, info] : Get().components) out.push_back(name);
    return out;
}

std::vector<std::string> TypeRegistry::AssetTypeNames() {
    std::vector<std::string> out;
    for (auto& [name, info] : Get().assets) out.push_back(name);
    return out;
}

}  // namespace engine
