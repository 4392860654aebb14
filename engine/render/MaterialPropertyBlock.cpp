/*
 * Stores property overrides in one table per kind, keyed by the ids Material uses, so a block's
 * entry and a material's property of the same name meet under one id. The TryGet methods report
 * whether an override exists, and the getters by name build on them by supplying a default.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Leaves out untouched on a miss; the getters by name depend on this to return their defaults.
template <class Values, class T>
bool Find(const Values& values, int32_t id, T& out) {
    const auto* found = values.Find(id);
    if (!found) return false;
    out = *found;
    return true;
}
}  // namespace

// For an id both blocks hold, the other block's value wins. With red and a float here and only
// blue under the colour's id there, the result is blue and the same float. A held texture that
// reads as null also replaces this block's texture.
void MaterialPropertyBlock::MergeFrom(const MaterialPropertyBlock& other) {
    for (const auto& [id, value] : other.m_colors) m_colors[id] = value;
    for (const auto& [id, value] : other.m_vectors) m_vectors[id] = value;
    for (const auto& [id, value] : other.m_floats) m_floats[id] = value;
    for (const auto& [id, value] : other.m_textures) m_textures[id] = value;
}

// The name is hashed on each call; a caller that sets the same property often can keep the id and
// use the overload taking it.
void MaterialPropertyBlock::SetColor(const std::string& name, const Color& color) {
    SetColor(Material::PropertyToID(name), color);
}
void MaterialPropertyBlock::SetVector(const std::string& name, const Vector4& value) {
    SetVector(Material::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetFloat(const std::string& name, float value) {
    SetFloat(Material::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(const std::string& name, Texture* texture) {
    SetTexture(Material::PropertyToID(name), texture);
}

bool MaterialPropertyBlock::TryGetColor(int32_t id, Color& out) const { return Find(m_colors, id, out); }
bool MaterialPropertyBlock::TryGetVector(int32_t id, Vector4& out) const { return Find(m_vectors, id, out); }
bool MaterialPropertyBlock::TryGetFloat(int32_t id, float& out) const { return Find(m_floats, id, out); }
void MaterialPropertyBlock::SetTexture(int32_t id, Texture* texture) { m_textures[id] = Handle<Texture>(texture); }

// Cannot use Find, since the table holds handles and the caller wants a pointer. Returns true with
// a null out when the entry was set to null or its texture was destroyed, which differs from
// having no override.
bool MaterialPropertyBlock::TryGetTexture(int32_t id, Texture*& out) const {
    const Handle<Texture>* found = m_textures.Find(id);
    if (!found) return false;
    out = found->Get();
    return true;
}

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    // Stays white if the lookup finds nothing.
    Color c(1, 1, 1, 1);
    TryGetColor(Material::PropertyToID(name), c);
    return c;
}
Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    Vector4 v;
    TryGetVector(Material::PropertyToID(name), v);
    return v;
}
float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    float f = 0.0f;
    TryGetFloat(Material::PropertyToID(name), f);
    return f;
}
// Null covers both no override and an override that reads as null; TryGetTexture separates them.
Texture* MaterialPropertyBlock::GetTexture(const std::string& name) const {
    Texture* t = nullptr;
    TryGetTexture(Material::PropertyToID(name), t);
    return t;
}

void MaterialPropertyBlock::Clear() {
    m_colors.clear();
    m_vectors.clear();
    m_floats.clear();
    m_textures.clear();
}

}  // namespace engine
