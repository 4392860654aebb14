// How saved records meet their JSON files. A record lists its saved members once, in declaration
// order, in `void VisitSaveFields(SaveFieldVisitor& v)`:
//
//     void VisitSaveFields(SaveFieldVisitor& v) {
//         SaveField(v, "m_creditsCurrency", m_creditsCurrency);
//         SaveField(v, "m_stats", m_stats);        // std::optional<Record>: null when absent
//     }
//
// and that one list both writes it (JsonSaveWriter) and reads it (JsonSaveReader). Reading: a key
// the record does not list is ignored, a missing key leaves the member as the constructor made
// it, a null empties a member that can be nothing (std::optional, std::unique_ptr) and also
// strings, lists, maps and records, while a null number, boolean or date, like a value of the
// wrong kind, makes the file unreadable (SaveFormatError).
//
// Member types: bool, integers, enums (as integers), float, double, std::string, SaveDateTime,
// records, std::vector, std::map with string or integer keys (integer keys as decimal text),
// std::optional and std::unique_ptr of these.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/frame/persistence/SaveDateTime.h"

// A saved file whose content does not fit the record.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFieldVisitor {
public:
    enum class Presence { Missing, Null, Present };

    virtual ~SaveFieldVisitor() = default;

    virtual bool IsReading() const = 0;

    // A member is named; inside a list or map its elements come in order with a null name.
    // Reading: what the file holds there, without taking it (writing answers Present).
    virtual Presence Peek(const char* name) = 0;
    // Writing: null. Reading: takes a null element.
    virtual void Null(const char* name) = 0;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int32_t& v) = 0;
    virtual void Value(const char* name, int64_t& v) = 0;
    virtual void Value(const char* name, uint64_t& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, SaveDateTime& v) = 0;

    // Structures answer Present once entered (then End must follow); Missing and Null enter
    // nothing, and a Null is taken.
    virtual Presence BeginObject(const char* name) = 0;
    virtual void EndObject() = 0;
    // `size` in: the elements to write; out: the elements to read.
    virtual Presence BeginArray(const char* name, size_t& size) = 0;
    virtual void EndArray() = 0;
    // An object of free keys: before each element, MapKey writes its key, or reads the next one.
    virtual Presence BeginMap(const char* name, size_t& size) = 0;
    virtual void MapKey(std::string& key) = 0;
    virtual void EndMap() = 0;
};

namespace save_detail {
template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().VisitSaveFields(std::declval<SaveFieldVisitor&>()))>>
    : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        static_assert(std::is_integral_v<K>, "map keys are strings or integers");
        char buffer[24];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, key).ptr;
        return std::string(buffer, end);
    }
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        K key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc() || end != text.data() + text.size())
            throw SaveFormatError("map key \"" + text + "\" is not an integer");
        return key;
    }
}
}  // namespace save_detail

template <class T>
void SaveField(SaveFieldVisitor& v, const char* name, T& value);

template <class T>
void SaveField(SaveFieldVisitor& v, const char* name, T& value) {
    using Presence = SaveFieldVisitor::Presence;
    if constexpr (save_detail::IsOptional<T>::value || save_detail::IsUniquePtr<T>::value) {
        if (!v.IsReading()) {
            if (value)
                SaveField(v, name, *value);
            else
                v.Null(name);
            return;
        }
        switch (v.Peek(name)) {
            case Presence::Missing:
                return;
            case Presence::Null:
                v.Null(name);
                value.reset();
                return;
            case Presence::Present:
                if (!value) {
                    if constexpr (save_detail::IsOptional<T>::value)
                        value.emplace();
                    else
                        value = std::make_unique<typename T::element_type>();
                }
                SaveField(v, name, *value);
                return;
        }
    } else if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<int32_t>(value);
        v.Value(name, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                         std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string> || std::is_same_v<T, SaveDateTime>) {
        v.Value(name, value);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) <= 4, "64-bit integers are int64_t or uint64_t");
        auto wide = static_cast<int64_t>(value);
        v.Value(name, wide);
        if (wide < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            wide > static_cast<int64_t>(std::numeric_limits<T>::max()))
            throw SaveFormatError(std::string("value out of range for ") + (name ? name : "an element"));
        value = static_cast<T>(wide);
    } else if constexpr (save_detail::IsVector<T>::value) {
        size_t size = value.size();
        Presence presence = v.BeginArray(name, size);
        if (presence == Presence::Null) value.clear();
        if (presence != Presence::Present) return;
        if (v.IsReading()) {
            value.clear();  // elements are read fresh, not over what the constructor put there
            value.resize(size);
        }
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            for (auto&& element : value) {
                bool b = element;
                SaveField(v, nullptr, b);
                element = b;
            }
        } else {
            for (auto& element : value) SaveField(v, nullptr, element);
        }
        v.EndArray();
    } else if constexpr (save_detail::IsMap<T>::value) {
        using Key = typename T::key_type;
        size_t size = value.size();
        Presence presence = v.BeginMap(name, size);
        if (presence == Presence::Null) value.clear();
        if (presence != Presence::Present) return;
        if (v.IsReading()) {
            T read;
            for (size_t i = 0; i < size; ++i) {
                std::string key;
                v.MapKey(key);
                typename T::mapped_type element{};
                SaveField(v, nullptr, element);
                read.insert_or_assign(save_detail::KeyFromText<Key>(key), std::move(element));
            }
            value = std::move(read);
        } else {
            for (auto& [key, element] : value) {
                std::string text = save_detail::KeyText(key);
                v.MapKey(text);
                SaveField(v, nullptr, element);
            }
        }
        v.EndMap();
    } else if constexpr (save_detail::IsRecord<T>::value) {
        Presence presence = v.BeginObject(name);
        if (presence == Presence::Null) value = T();
        if (presence != Presence::Present) return;
        value.VisitSaveFields(v);
        v.EndObject();
    } else {
        static_assert(sizeof(T) == 0, "not a type saved records can hold");
    }
}
