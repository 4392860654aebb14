// A material: colour and texture properties by shader property id, and the main texture. Content
// sets its initial properties; renderers share it, or copy it into an instance of their own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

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
        void VisitFields(FieldVisitor& v);
    };

    // The id of a property name: the same name always gives the same id, in every run.
    static int32_t PropertyToID(const std::string& name);
    static int32_t MainTextureID();  // "_MainTex"

    void VisitFields(FieldVisitor& v) override;
    void OnLoaded() override;

    void SetColor(int32_t id, const Color& color) { m_colors[id] = color; }
    void SetColor(const std::string& name, const Color& color) { SetColor(PropertyToID(name), color); }
    bool HasColor(int32_t id) const { return m_colors.count(id) != 0; }
    // White when the property was never set.
    Color GetColor(int32_t id) const;
    Color GetColor(const std::string& name) const { return GetColor(PropertyToID(name)); }

    void SetTexture(int32_t id, Texture* texture) { m_textures[id] = texture; }
    Texture* GetTexture(int32_t id) const;
    void SetMainTexture(Texture* texture) { SetTexture(MainTextureID(), texture); }
    Texture* GetMainTexture() const { return GetTexture(MainTextureID()); }

    // How often a texture repeats across the surface and where it starts: (1, 1) and (0, 0) unless set.
    void SetTextureScale(int32_t id, const Vector2& scale) { m_textureScales[id] = scale; }
    Vector2 GetTextureScale(int32_t id) const;
    void SetTextureOffset(int32_t id, const Vector2& offset) { m_textureOffsets[id] = offset; }
    Vector2 GetTextureOffset(int32_t id) const;
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(MainTextureID(), scale); }
    Vector2 GetMainTextureScale() const { return GetTextureScale(MainTextureID()); }

    // The program this material draws with; nullptr: the default one.
    Shader* GetShader() const { return m_shader; }
    void SetShader(Shader* shader) { m_shader = shader; }

    // A new material with this one's name and current properties.
    std::unique_ptr<Material> Clone() const;

private:
    std::vector<ColorProperty> m_colorProperties;
    std::vector<TextureProperty> m_textureProperties;
    std::map<int32_t, Color> m_colors;
    std::map<int32_t, Texture*> m_textures;
    std::map<int32_t, Vector2> m_textureScales;
    std::map<int32_t, Vector2> m_textureOffsets;
    Shader* m_shader = nullptr;
};

}  // namespace engine
