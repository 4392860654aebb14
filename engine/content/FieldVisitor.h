// One reflection mechanism for content loading, checks and copies: a type lists its serialised
// fields under their content names in VisitFields, and a visitor reads or writes them.
//
//   void VisitFields(engine::FieldVisitor& v) override {
//       engine::Field(v, "m_runStyle", m_runStyle);
//       engine::Field(v, "m_targets", m_targets);   // std::vector, handles, assets, records...
//   }
//
// Supported field types: bool, integers, float, double, std::string, enums (as integers or, with
// an EnumNames specialisation, names), math values, std::vector and std::array of these, records
// (types with a VisitFields member), Handle<T> to objects and components of the same scene or
// template, and pointers to design-data assets (T* with T derived from Asset).
// Inside an array, elements are visited with a null name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Asset;
class Component;
class GameObject;

// A reference field seen through its value: read the current target, or set a new one (set
// answers false when the target has the wrong type).
struct ReferenceSlot {
    std::function<Object*()> get;
    std::function<bool(Object*)> set;
    const char* expectedType;  // for error messages
    bool wantsGameObject;      // a Handle<GameObject> (else a component)
};

// The catalogue an identifier field names: the loaded assets that are its items, each known by
// its identifier name (Asset::GetIdentifierName). The content check reports a name no item has.
struct IdentifierCatalogue {
    const char* name;                   // for messages: "game mode"
    bool (*holds)(const Asset& asset);  // whether an asset is an item of this catalogue
};

// Names of an enum's values: see EnumNames.h.

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int32_t& v) = 0;
    virtual void Value(const char* name, int64_t& v) = 0;
    virtual void Value(const char* name, uint64_t& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, Vector2& v) = 0;
    virtual void Value(const char* name, Vector3& v) = 0;
    virtual void Value(const char* name, Vector4& v) = 0;
    virtual void Value(const char* name, Quaternion& v) = 0;  // content writes Euler degrees [x,y,z] or [x,y,z,w]
    virtual void Value(const char* name, Color& v) = 0;
    virtual void Value(const char* name, Rect& v) = 0;
    // A narrower integer, read as 64 bits and kept within [min, max]; readers report values
    // outside the range instead of truncating them.
    virtual void IntegerValue(const char* name, int64_t& v, int64_t min, int64_t max) { Value(name, v); }
    // An enum's integer value; `names` (may be empty) lets content name the value instead.
    virtual void EnumValue(const char* name, int32_t& v, const char* const* names, size_t nameCount) = 0;

    // A string holding an identifier name of `catalogue` (empty: none).
    virtual void IdentifierValue(const char* name, std::string& v, const IdentifierCatalogue& catalogue) {
        Value(name, v);
    }

    virtual void Reference(const char* name, const ReferenceSlot& slot) = 0;
    virtual void AssetReference(const char* name, Asset*& asset, const std::type_info& expected) = 0;

    // A nested record; false when absent (the record keeps its values).
    virtual bool BeginRecord(const char* name) = 0;
    virtual void EndRecord() = 0;
    // An array; `size` comes in as the current size and goes out as the size to visit.
    virtual bool BeginArray(const char* name, size_t& size) = 0;
    virtual void EndArray() = 0;
};

namespace detail {
template <class T, class = void>
struct HasVisitFields : std::false_type {};
template <class T>
struct HasVisitFields<T, std::void_t<decltype(std::declval<T&>().VisitFields(std::declval<FieldVisitor&>()))>>
    : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::names)>> : std::true_type {};
}  // namespace detail

template <class T>
void Field(FieldVisitor& v, const char* name, T& value);

template <class T>
void Field(FieldVisitor& v, const char* name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int32_t raw = static_cast<int32_t>(value);
        if constexpr (detail::HasEnumNames<T>::value)
            v.EnumValue(name, raw, EnumNames<T>::names.data(), EnumNames<T>::names.size());
        else
            v.EnumValue(name, raw, nullptr, 0);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> ||
                         std::is_same_v<T, int8_t> || std::is_same_v<T, uint32_t>) {
        int64_t wide = static_cast<int64_t>(value);
        v.IntegerValue(name, wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (wide >= std::numeric_limits<T>::min() && wide <= std::numeric_limits<T>::max())
            value = static_cast<T>(wide);
    } else if constexpr (detail::IsVector<T>::value) {
        size_t size = value.size();
        if (!v.BeginArray(name, size)) return;
        value.resize(size);
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            for (size_t i = 0; i < value.size(); ++i) {
                bool b = value[i];
                Field(v, nullptr, b);
                value[i] = b;
            }
        } else {
            for (auto& element : value) Field(v, nullptr, element);
        }
        v.EndArray();
    } else if constexpr (detail::IsStdArray<T>::value) {
        size_t size = value.size();
        if (!v.BeginArray(name, size)) return;
        for (size_t i = 0; i < value.size() && i < size; ++i) Field(v, nullptr, value[i]);
        v.EndArray();
    } else if constexpr (detail::IsHandle<T>::value) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        ReferenceSlot slot{[&value]() -> Object* { return value.Get(); },
                           [&value](Object* o) {
                               if (!o) {
                                   value.Reset();
                                   return true;
                               }
                               auto* t = dynamic_cast<Target*>(o);
                               if (!t) return false;
                               value = Handle<Target>(t);
                               return true;
                           },
                           typeid(Target).name(), std::is_same_v<Target, GameObject>};
        v.Reference(name, slot);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        Asset* asset = const_cast<Target*>(value);
        v.AssetReference(name, asset, typeid(Target));
        value = dynamic_cast<Target*>(asset);
    } else if constexpr (detail::HasVisitFields<T>::value) {
        if (!v.BeginRecord(name)) return;
        value.VisitFields(v);
        v.EndRecord();
    } else {
        v.Value(name, value);
    }
}

namespace detail {
template <class Item>
bool IsCatalogueItem(const Asset& asset) {
    return dynamic_cast<const Item*>(&asset) != nullptr;
}
}  // namespace detail

// A string field, or a list of them, naming items of the catalogue of `Item` assets by their
// identifier names ("catalogue" words the catalogue in messages):
//   engine::IdentifierField<GameMode>(v, "m_defaultGameModeName", m_defaultGameModeName, "game mode");
template <class Item, class T>
void IdentifierField(FieldVisitor& v, const char* name, T& value, const char* catalogue) {
    const IdentifierCatalogue items{catalogue, &detail::IsCatalogueItem<Item>};
    if constexpr (std::is_same_v<T, std::string>) {
        v.IdentifierValue(name, value, items);
    } else {
        static_assert(std::is_same_v<T, std::vector<std::string>>, "identifiers are strings or lists of strings");
        size_t size = value.size();
        if (!v.BeginArray(name, size)) return;
        value.resize(size);
        for (std::string& element : value) v.IdentifierValue(nullptr, element, items);
        v.EndArray();
    }
}

}  // namespace engine
