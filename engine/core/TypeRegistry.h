// Maps type names used in content to factories, for components and design-data assets. Types
// register themselves from their .cpp with VX_REGISTER_COMPONENT / VX_REGISTER_ASSET.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentPhases.h"

namespace engine {

class Component;
class Asset;

struct ComponentTypeInfo {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    int executionOrder = 0;
    uint8_t phases = ComponentPhase::All;  // the per-frame calls the type overrides
};

struct AssetTypeInfo {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Asset>()> create;
};

class TypeRegistry {
public:
    static void RegisterComponent(ComponentTypeInfo info);
    static void RegisterAsset(AssetTypeInfo info);
    static const ComponentTypeInfo* FindComponent(const std::string& name);
    static const ComponentTypeInfo* FindComponent(std::type_index type);
    static const AssetTypeInfo* FindAsset(const std::string& name);
    static const AssetTypeInfo* FindAsset(std::type_index type);
    static std::vector<std::string> ComponentTypeNames();
    static std::vector<std::string> AssetTypeNames();
};

// Execution orders the frame relies on: late-late components run after every other late call.
namespace ExecutionOrder {
constexpr int Early = -1000;
constexpr int Default = 0;
constexpr int LateLate = 10000;
}  // namespace ExecutionOrder

namespace detail {
template <class T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, int order) {
        TypeRegistry::RegisterComponent(
            {name, typeid(T), [] { return std::unique_ptr<Component>(new T()); }, order, ComponentPhasesOf<T>()});
    }
};
template <class T>
struct AssetRegistrar {
    explicit AssetRegistrar(const char* name) {
        TypeRegistry::RegisterAsset({name, typeid(T), [] { return std::unique_ptr<Asset>(new T()); }});
    }
};
}  // namespace detail

}  // namespace engine

#define VX_CONCAT_INNER(a, b) a##b
#define VX_CONCAT(a, b) VX_CONCAT_INNER(a, b)
// Registers a component type under its C++ name (without namespace) at a given execution order.
#define VX_REGISTER_COMPONENT_ORDER(Type, Name, Order) \
    static const ::engine::detail::ComponentRegistrar<Type> VX_CONCAT(s_componentRegistrar_, __LINE__)(Name, Order)
#define VX_REGISTER_COMPONENT(Type) VX_REGISTER_COMPONENT_ORDER(Type, #Type, ::engine::ExecutionOrder::Default)
#define VX_REGISTER_COMPONENT_NAMED(Type, Name) \
    VX_REGISTER_COMPONENT_ORDER(Type, Name, ::engine::ExecutionOrder::Default)
#define VX_REGISTER_ASSET_NAMED(Type, Name) \
    static const ::engine::detail::AssetRegistrar<Type> VX_CONCAT(s_assetRegistrar_, __LINE__)(Name)
#define VX_REGISTER_ASSET(Type) VX_REGISTER_ASSET_NAMED(Type, #Type)
