/*
 * Holds a material's properties in two forms: lists of named values that content fills, and tables
 * keyed by property id that the getters and setters use. VisitFields exposes the lists, and
 * OnLoaded then copies them into the tables, so loaded values are not readable before it has run.
 * Later setter calls change the tables alone. Names become ids through PropertyToID.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

VX_REGISTER_ASSET(Material);

void Material::ColorProperty::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_value", m_value);
}

void Material::TextureProperty::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_value", m_value);
    Field(v, "m_scale", m_scale);
}

void Material::VectorProperty::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_value", m_value);
}

void Material::FloatProperty::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_value", m_value);
}

// Xors in each byte, then multiplies, wrapping modulo 2^32. "a" gives 0xE40C292C, which as a
// signed id is -468965076, so a negative id is as valid as a positive one.
int32_t Material::PropertyToID(const std::string& name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    // Unsigned bytes matter: where char is signed, a byte above 127 would sign-extend and change
    // the upper bits of the hash.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

int32_t Material::MainTextureID() { return PropertyToID("_MainTex"); }

void Material::VisitFields(FieldVisitor& v) {
    Field(v, "m_colorProperties", m_colorProperties);
    Field(v, "m_textureProperties", m_textureProperties);
    Field(v, "m_vectorProperties", m_vectorProperties);
    Field(v, "m_floatProperties", m_floatProperties);
    Field(v, "m_shader", m_shader);
}

// Entries are applied in list order, so when a name occurs twice in a list, the later value wins.
void Material::OnLoaded() {
    for (const ColorProperty& p : m_colorProperties) SetColor(p.m_name, p.m_value);
    for (const TextureProperty& p : m_textureProperties) {
        SetTexture(PropertyToID(p.m_name), p.m_value);
        // A scale of (1, 1) needs no entry, because GetTextureScale answers that for a missing
        // one.
        if (p.m_scale != Vector2(1, 1)) SetTextureScale(PropertyToID(p.m_name), p.m_scale);
    }
    for (const VectorProperty& p : m_vectorProperties) SetVector(p.m_name, p.m_value);
    for (const FloatProperty& p : m_floatProperties) SetFloat(p.m_name, p.m_value);
}

Color Material::GetColor(int32_t id) const {
    const auto* found = m_colors.Find(id);
    return found ? *found : Color(1, 1, 1, 1);
}

Vector4 Material::GetVector(int32_t id) const {
    const auto* found = m_vectors.Find(id);
    return found ? *found : Vector4();
}

float Material::GetFloat(int32_t id) const {
    const auto* found = m_floats.Find(id);
    return found ? *found : 0.0f;
}

// Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3. NaN and
// infinities give 0, and values beyond the integer range are clamped.
int32_t Material::GetInt(int32_t id) const {
    const float value = GetFloat(id);
    if (!std::isfinite(value)) return 0;
    // As a float this limit is 2147483648, one past the largest int32_t. The next float below it
    // is 2147483520, so whatever passes both checks fits the cast.
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int32_t>(std::lround(value));
}

void Material::SetTexture(int32_t id, Texture* texture) { m_textures[id] = Handle<Texture>(texture); }

// Null can mean never set, set to null or destroyed since; HasTexture tells the first case from
// the others.
Texture* Material::GetTexture(int32_t id) const {
    const Handle<Texture>* found = m_textures.Find(id);
    return found ? found->Get() : nullptr;
}

Vector2 Material::GetTextureScale(int32_t id) const {
    const auto* found = m_textureScales.Find(id);
    return found ? *found : Vector2(1, 1);
}

Vector2 Material::GetTextureOffset(int32_t id) const {
    const auto* found = m_textureOffsets.Find(id);
    return found ? *found : Vector2();
}

// A texture scale or offset alone does not count as having the property.
bool Material::HasProperty(const std::string& name) const {
    const int32_t id = PropertyToID(name);
    return HasColor(id) || HasVector(id) || HasFloat(id) || HasTexture(id);
}

// Copies member by member, both the content lists and the current tables, so a member added to the
// class must be added here too. Textures and the shader are shared with the original, not
// duplicated.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(GetName());
    copy->m_colorProperties = m_colorProperties;
    copy->m_textureProperties = m_textureProperties;
    copy->m_vectorProperties = m_vectorProperties;
    copy->m_floatProperties = m_floatProperties;
    copy->m_shader = m_shader;
    copy->m_colors = m_colors;
    copy->m_vectors = m_vectors;
    copy->m_floats = m_floats;
    copy->m_textures = m_textures;
    copy->m_textureScales = m_textureScales;
    copy->m_textureOffsets = m_textureOffsets;
    return copy;
}

std::unique_ptr<Material> Material::CreateInstance() const {
    auto copy = Clone();
    copy->SetName(GetName() + " (Instance)");
    return copy;
}

}  // namespace engine
