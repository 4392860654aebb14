#include "engine/render/Material.h"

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
}

int32_t Material::PropertyToID(const std::string& name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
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
    Field(v, "m_shader", m_shader);
}

void Material::OnLoaded() {
    for (const ColorProperty& p : m_colorProperties) SetColor(p.m_name, p.m_value);
    for (const TextureProperty& p : m_textureProperties) SetTexture(PropertyToID(p.m_name), p.m_value);
}

Color Material::GetColor(int32_t id) const {
    auto it = m_colors.find(id);
    return it == m_colors.end() ? Color(1, 1, 1, 1) : it->second;
}

Texture* Material::GetTexture(int32_t id) const {
    auto it = m_textures.find(id);
    return it == m_textures.end() ? nullptr : it->second;
}

Vector2 Material::GetTextureScale(int32_t id) const {
    auto it = m_textureScales.find(id);
    return it == m_textureScales.end() ? Vector2(1, 1) : it->second;
}

Vector2 Material::GetTextureOffset(int32_t id) const {
    auto it = m_textureOffsets.find(id);
    return it == m_textureOffsets.end() ? Vector2() : it->second;
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(GetName());
    copy->m_colorProperties = m_colorProperties;
    copy->m_textureProperties = m_textureProperties;
    copy->m_shader = m_shader;
    copy->m_colors = m_colors;
    copy->m_textures = m_textures;
    copy->m_textureScales = m_textureScales;
    copy->m_textureOffsets = m_textureOffsets;
    return copy;
}

}  // namespace engine
