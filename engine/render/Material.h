// A material: named properties by shader property id (colours, vectors, floats, textures with
// their scale and offset), and the main texture. Content sets its initial properties; renderers
// share it, or copy it into an instance of their own (named "<name> (Instance)").
//
// The properties the window backend honours (every one optional):
//   colours  "_Color" x "_Tint" (base colour), "_EmissionColor" / "_EmissionColorPRD" (added),
//            "_FlashAddition" (added), "_RimColor" / "_RimColorPRD" (rim light at grazing angles),
//            "_HighlightColor" / "_HighlightColorPRD" (the lit side, 0.5 grey = unchanged),
//            "_ShadowColor" / "_ShadowColorPRD" (the side away from the light, white = unchanged);
//            a "...PRD" colour (set per room, usually through a property block) wins over the plain one;
//   textures "_MainTex" (with its scale and offset), or the six character textures "_Tex0".."_Tex5"
//            picked per vertex by the second texture coordinate's x (0..5, plus "_TexIndexOffset");
//   vectors  "_UVOffset1" (added to the coordinates of "_Tex2") and "_UVOffset2" (of "_Tex3");
//   floats   "_FlashEquipmentOnly" (1: "_FlashAddition" lights only the "_Tex0" parts), "_TexIndexOffset"
//            (an integer);
//   shader   "ColourMix": "_Color1".."_Color3" weighed by the texture's red, green and blue.
// Emission, flash, rim and the highlight/shadow ramp apply to lit meshes (meshes with normals).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/PropertyValues.h"

namespace engine {

class Shader;

class Texture;

class Material final : public Asset {
public:
    // Content form of one property.
    struct ColorProperty {
        std::string m_name;
        Color m_value{1, 1, 1, 1};
        void VisitFields(FieldVisitor& v);
    };
    struct TextureProperty {
        std::string m_name;
        Texture* m_value = nullptr;
        // Tiles per unit of texture coordinate (a line in tile mode: per unit of length).
        Vector2 m_scale{1, 1};
        void VisitFields(FieldVisitor& v);
    };
    struct VectorProperty {
        std::string m_name;
        Vector4 m_value;
        void VisitFields(FieldVisitor& v);
    };
    struct FloatProperty {
        std::string m_name;
        float m_value = 0.0f;
        void VisitFields(FieldVisitor& v);
    };

    // The id of a property name: the same name always gives the same id, in every run.
    static int32_t PropertyToID(const std::string& name);
    static int32_t MainTextureID();  // "_MainTex"

    void VisitFields(FieldVisitor& v) override;
    void OnLoaded() override;

    void SetColor(int32_t id, const Color& color) { m_colors[id] = color; }
    void SetColor(const std::string& name, const Color& color) { SetColor(PropertyToID(name), color); }
    bool HasColor(int32_t id) const { return m_colors.Contains(id); }
    // White when the property was never set.
    Color GetColor(int32_t id) const;
    Color GetColor(const std::string& name) const { return GetColor(PropertyToID(name)); }

    void SetVector(int32_t id, const Vector4& value) { m_vectors[id] = value; }
    void SetVector(const std::string& name, const Vector4& value) { SetVector(PropertyToID(name), value); }
    bool HasVector(int32_t id) const { return m_vectors.Contains(id); }
    // Zero when never set.
    Vector4 GetVector(int32_t id) const;
    Vector4 GetVector(const std::string& name) const { return GetVector(PropertyToID(name)); }

    void SetFloat(int32_t id, float value) { m_floats[id] = value; }
    void SetFloat(const std::string& name, float value) { SetFloat(PropertyToID(name), value); }
    bool HasFloat(int32_t id) const { return m_floats.Contains(id); }
    // Zero when never set.
    float GetFloat(int32_t id) const;
    float GetFloat(const std::string& name) const { return GetFloat(PropertyToID(name)); }
    // Integers are floats that hold whole numbers, as shaders see them.
    void SetInt(int32_t id, int32_t value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(const std::string& name, int32_t value) { SetInt(PropertyToID(name), value); }
    int32_t GetInt(int32_t id) const;
    int32_t GetInt(const std::string& name) const { return GetInt(PropertyToID(name)); }

    // Textures are not owned: a texture that is destroyed reads as unset (null).
    void SetTexture(int32_t id, Texture* texture);
    void SetTexture(const std::string& name, Texture* texture) { SetTexture(PropertyToID(name), texture); }
    bool HasTexture(int32_t id) const { return m_textures.Contains(id); }
    Texture* GetTexture(int32_t id) const;
    Texture* GetTexture(const std::string& name) const { return GetTexture(PropertyToID(name)); }
    void SetMainTexture(Texture* texture) { SetTexture(MainTextureID(), texture); }
    Texture* GetMainTexture() const { return GetTexture(MainTextureID()); }

    // How often a texture repeats across the surface and where it starts: (1, 1) and (0, 0) unless set.
    void SetTextureScale(int32_t id, const Vector2& scale) { m_textureScales[id] = scale; }
    Vector2 GetTextureScale(int32_t id) const;
    void SetTextureOffset(int32_t id, const Vector2& offset) { m_textureOffsets[id] = offset; }
    Vector2 GetTextureOffset(int32_t id) const;
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(MainTextureID(), scale); }
    Vector2 GetMainTextureScale() const { return GetTextureScale(MainTextureID()); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(MainTextureID(), offset); }
    Vector2 GetMainTextureOffset() const { return GetTextureOffset(MainTextureID()); }

    // Whether any kind of property of that name was set.
    bool HasProperty(const std::string& name) const;

    // The program this material draws with; nullptr: the default one.
    Shader* GetShader() const { return m_shader; }
    void SetShader(Shader* shader) { m_shader = shader; }

    // A new material with this one's name and current properties.
    std::unique_ptr<Material> Clone() const;
    // A copy for one user, named "<name> (Instance)" (how renderers name their own copies).
    std::unique_ptr<Material> CreateInstance() const;

private:
    std::vector<ColorProperty> m_colorProperties;
    std::vector<TextureProperty> m_textureProperties;
    std::vector<VectorProperty> m_vectorProperties;
    std::vector<FloatProperty> m_floatProperties;
    // Kept in place up to a few of each, so a copy for one renderer is made without a
    // node per property.
    PropertyValues<Color, 4> m_colors;
    PropertyValues<Vector4, 2> m_vectors;
    PropertyValues<float, 4> m_floats;
    PropertyValues<Handle<Texture>, 2> m_textures;
    PropertyValues<Vector2, 1> m_textureScales;
    PropertyValues<Vector2, 1> m_textureOffsets;
    Shader* m_shader = nullptr;
};

}  // namespace engine
