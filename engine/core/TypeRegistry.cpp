#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentTypeInfo> components;
    std::map<std::string, AssetTypeInfo> assets;
};

// Function-local so static registrars in any translation unit find it constructed.
Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

void TypeRegistry::RegisterComponent(ComponentTypeInfo info) {
    std::string name = info.name;
    Get().components.insert_or_assign(name, std::move(info));
}

void TypeRegistry::RegisterAsset(AssetTypeInfo info) {
    std::string name = info.name;
    Get().assets.insert_or_assign(name, std::move(info));
}

const ComponentTypeInfo* TypeRegistry::FindComponent(const std::string& name) {
    auto& m = Get().components;
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const ComponentTypeInfo* TypeRegistry::FindComponent(std::type_index type) {
    for (auto& [name, info] : Get().components)
        if (info.type == type) return &info;
    return nullptr;
}

const AssetTypeInfo* TypeRegistry::FindAsset(const std::string& name) {
    auto& m = Get().assets;
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const AssetTypeInfo* TypeRegistry::FindAsset(std::type_index type) {
    for (auto& [name, info] : Get().assets)
        if (info.type == type) return &info;
    return nullptr;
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
