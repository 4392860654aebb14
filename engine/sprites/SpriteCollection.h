// A named set of interface sprites (the 2D toolkit's sprite collection): each sprite is a PNG
// image of the content with optional slicing borders, found by name. When the collection loads,
// its images are decoded and packed into one atlas texture, and every sprite learns its size in
// pixels and its region of the atlas. Sprites and sliced sprites draw from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Material;
class PngImage;
class Texture;

class SpriteCollection final : public Asset {
public:
    struct SpriteDefinition {
        std::string m_name;
        std::string m_image;  // content path of the PNG ("sprites/interface/button.png")
        // Slicing borders in pixels of the image: the parts a sliced sprite keeps unstretched.
        float m_borderLeft = 0.0f;
        float m_borderRight = 0.0f;
        float m_borderTop = 0.0f;
        float m_borderBottom = 0.0f;

        // Known once the collection is built.
        Vector2 size;  // pixels
        Rect uv;       // region of the atlas, 0..1 with the origin at the bottom left
        void VisitFields(FieldVisitor& v);
        // (left, right, top, bottom)
        Vector4 GetBorder() const { return {m_borderLeft, m_borderRight, m_borderTop, m_borderBottom}; }
    };

    SpriteCollection();
    ~SpriteCollection() override;

    void VisitFields(FieldVisitor& v) override;
    // Decodes the images from the running content library and builds the atlas; a sprite whose
    // image is missing or broken is logged as an error and kept with a size of 0.
    void OnLoaded() override;

    // Packs the given sprites (images[i] is the picture of sprites[i]) into a new atlas; code-made
    // collections and tests build through it.
    void Build(std::vector<SpriteDefinition> sprites, const std::vector<PngImage>& images);

    // -1 for a name the collection lacks.
    int32_t GetSpriteIdByName(const std::string& name) const;
    const SpriteDefinition* GetSprite(int32_t id) const;
    const SpriteDefinition* FindSprite(const std::string& name) const { return GetSprite(GetSpriteIdByName(name)); }
    size_t GetSpriteCount() const { return m_sprites.size(); }

    // World units per image pixel.
    float GetPixelScale() const { return m_pixelScale; }
    Texture* GetAtlasTexture() const { return m_atlas.get(); }
    // RGBA, GetAtlasTexture() width * height pixels, the top row first.
    const std::vector<uint8_t>& GetAtlasPixels() const { return m_atlasPixels; }
    // The collection's own material drawing the atlas; nullptr when the content names none.
    Material* GetMaterial() const { return m_atlasMaterial.get(); }

private:
    std::vector<SpriteDefinition> m_sprites;
    Material* m_material = nullptr;
    float m_pixelScale = 1.0f;
    int32_t m_atlasWidth = 512;
    int32_t m_atlasPadding = 2;

    std::unordered_map<std::string, int32_t> m_byName;
    std::unique_ptr<Texture> m_atlas;
    std::vector<uint8_t> m_atlasPixels;
    std::unique_ptr<Material> m_atlasMaterial;
};

}  // namespace engine
