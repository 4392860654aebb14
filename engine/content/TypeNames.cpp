#include "engine/content/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace

std::string TypeNames::Of(const std::type_info& type) {
    if (const ComponentTypeInfo* info = TypeRegistry::FindComponent(std::type_index(type))) return info->name;
    if (const AssetTypeInfo* info = TypeRegistry::FindAsset(std::type_index(type))) return info->name;
    return Demangle(type.name());
}

std::string TypeNames::OfMangled(const char* mangledName) {
    for (const std::string& name : TypeRegistry::ComponentTypeNames()) {
        const ComponentTypeInfo* info = TypeRegistry::FindComponent(name);
        if (info && std::strcmp(info->type.name(), mangledName) == 0) return name;
    }
    return Demangle(mangledName);
}

bool TypeNames::IsInstanceOf(const Object& object, const std::type_info& type) {
    const std::type_info& dynamicType = typeid(object);
    if (dynamicType == type) return true;
    // The C++ ABI's own upcast check (the one catch clauses use): a type_info alone cannot be
    // dynamic_cast to, and asset types are only known here by their type_info.
    const auto* target = dynamic_cast<const abi::__class_type_info*>(&type);
    if (!target) return false;
    void* mostDerived = dynamic_cast<void*>(const_cast<Object*>(&object));
    return dynamicType.__do_upcast(target, &mostDerived);
}

}  // namespace engine
