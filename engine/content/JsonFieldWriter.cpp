/*
 * Builds a JSON tree while a type's VisitFields calls come in. m_open is a stack of pointers into
 * that tree: Begin calls push the new container, End calls pop it, and Put stores each value in
 * the one on top. Pointers and assets become slot and generation pairs, which FromIdentity turns
 * back into live objects.
 */
#include "engine/content/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

#include "engine/content/Asset.h"
#include "engine/core/Object.h"

namespace engine {

using nlohmann::json;

JsonFieldWriter::JsonFieldWriter() : m_root(std::make_unique<json>(json::object())) { m_open.push_back(m_root.get()); }

// Defined here because destroying the unique_ptr needs the complete json type, which the header
// only forward-declares.
JsonFieldWriter::~JsonFieldWriter() = default;

const json& JsonFieldWriter::GetResult() const { return *m_root; }

// Slot 7, generation 2 gives {"instance": [7, 2]}.
json JsonFieldWriter::IdentityOf(const Object& object) {
    return json{{"instance", {object.GetSlotIndex(), object.GetSlotGeneration()}}};
}

// Any other shape, including an extra key, yields nullptr before the slot lookup.
Object* JsonFieldWriter::FromIdentity(const json& token) {
    if (!token.is_object() || token.size() != 1) return nullptr;
    auto it = token.find("instance");
    if (it == token.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number_unsigned() ||
        !(*it)[1].is_number_unsigned())
        return nullptr;
    return Object::FromSlot((*it)[0].get<uint32_t>(), (*it)[1].get<uint32_t>());
}

// Returns the stored element, not the argument, so Begin calls can keep its address. That address
// holds while the container is open, because only the top one grows. Arrays ignore the name; in an
// object a repeated name overwrites.
json& JsonFieldWriter::Put(const char* name, json value) {
    json& open = *m_open.back();
    if (open.is_array()) {
        open.push_back(std::move(value));
        return open.back();
    }
    json& slot = open[name ? name : ""];
    slot = std::move(value);
    return slot;
}

void JsonFieldWriter::Value(const char* name, bool& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, int32_t& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, int64_t& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, uint64_t& v) { Put(name, v); }
// Widening to double is exact, so narrowing it again restores the same float.
void JsonFieldWriter::Value(const char* name, float& v) { Put(name, static_cast<double>(v)); }
void JsonFieldWriter::Value(const char* name, double& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, std::string& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, Vector2& v) { Put(name, json::array({v.x, v.y})); }
void JsonFieldWriter::Value(const char* name, Vector3& v) { Put(name, json::array({v.x, v.y, v.z})); }
void JsonFieldWriter::Value(const char* name, Vector4& v) { Put(name, json::array({v.x, v.y, v.z, v.w})); }
// All four components: Euler angles would not survive the round trip exactly.
void JsonFieldWriter::Value(const char* name, Quaternion& v) { Put(name, json::array({v.x, v.y, v.z, v.w})); }
void JsonFieldWriter::Value(const char* name, Color& v) { Put(name, json::array({v.r, v.g, v.b, v.a})); }
void JsonFieldWriter::Value(const char* name, Rect& v) { Put(name, json::array({v.x, v.y, v.width, v.height})); }

void JsonFieldWriter::EnumValue(const char* name, int32_t& v, const char* const*, size_t) { Put(name, v); }

void JsonFieldWriter::Reference(const char* name, const ReferenceSlot& slot) {
    Object* target = slot.get();
    Put(name, target ? IdentityOf(*target) : json(nullptr));
}

void JsonFieldWriter::AssetReference(const char* name, Asset*& asset, const std::type_info&) {
    Put(name, asset ? IdentityOf(*asset) : json(nullptr));
}

bool JsonFieldWriter::BeginRecord(const char* name) {
    m_open.push_back(&Put(name, json::object()));
    return true;
}

void JsonFieldWriter::EndRecord() {
    // The root entry is never popped, so Put always has an open container.
    if (m_open.size() > 1) m_open.pop_back();
}

bool JsonFieldWriter::BeginArray(const char* name, size_t&) {
    m_open.push_back(&Put(name, json::array()));
    return true;
}

void JsonFieldWriter::EndArray() {
    if (m_open.size() > 1) m_open.pop_back();
}

}  // namespace engine
