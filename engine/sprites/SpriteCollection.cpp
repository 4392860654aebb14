/*
 * Packs the images of a set of named sprites into one atlas and records each sprite's size and
 * texture rectangle in it. OnLoaded reads the image files and passes them to Build, which can also
 * be called directly with pictures made in code. Build matches sprites to images by index, so both
 * lists must be in the same order. It replaces the name index, the pixels, the texture and the
 * material together, and the lookups work on its result.
 */
#include "engine/sprites/SpriteCollection.h"

#include <algorithm>
#include <cstring>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"

namespace engine {

VX_REGISTER_ASSET(SpriteCollection);

// The size and uv of a definition are not visited: Build derives them from the images.
void SpriteCollection::SpriteDefinition::VisitFields(FieldVisitor& v) {
    Field(v, "m_name", m_name);
    Field(v, "m_image", m_image);
    Field(v, "m_borderLeft", m_borderLeft);
    Field(v, "m_borderRight", m_borderRight);
    Field(v, "m_borderTop", m_borderTop);
    Field(v, "m_borderBottom", m_borderBottom);
}

SpriteCollection::SpriteCollection() = default;
SpriteCollection::~SpriteCollection() = default;

void SpriteCollection::VisitFields(FieldVisitor& v) {
    Field(v, "m_sprites", m_sprites);
    Field(v, "m_material", m_material);
    Field(v, "m_pixelScale", m_pixelScale);
    Field(v, "m_atlasWidth", m_atlasWidth);
    Field(v, "m_atlasPadding", m_atlasPadding);
}

void SpriteCollection::OnLoaded() {
    const ContentLibrary* library = ContentLibrary::Current();
    std::vector<PngImage> images;
    images.reserve(m_sprites.size());
    for (const SpriteDefinition& sprite : m_sprites) {
        // This text is reported when there is no library; otherwise Load is given the string for
        // its own reason.
        std::string error = "no content library is running to read it from";
        std::optional<PngImage> image;
        if (library) image = PngImage::Load(library->GetRoot() / sprite.m_image, &error);
        if (!image) {
            Log::Error(GetContentPath() + ": sprite \"" + sprite.m_name + "\": image \"" + sprite.m_image + "\" " +
                       error);
            // An empty picture takes the place of the failed one, so the images after it keep the
            // index of their sprite.
            image = PngImage::FromPixels(0, 0, {});
        }
        images.push_back(std::move(*image));
    }
    Build(std::move(m_sprites), images);
}

void SpriteCollection::Build(std::vector<SpriteDefinition> sprites, const std::vector<PngImage>& images) {
    m_sprites = std::move(sprites);
    m_byName.clear();
    for (size_t i = 0; i < m_sprites.size(); ++i) {
        // emplace does not overwrite, so the index of the first sprite with a name stays. The
        // later one still gets its place in the atlas and can be reached by id.
        if (!m_byName.emplace(m_sprites[i].m_name, static_cast<int32_t>(i)).second)
            Log::Error(GetContentPath() + ": sprite \"" + m_sprites[i].m_name + "\" is named twice; the first is used");
    }

    // Shelf packing in image order: good enough for a few dozen interface pieces.
    const int32_t padding = std::max(0, m_atlasPadding);
    int32_t width = std::max(1, m_atlasWidth);
    // Widened to hold the widest image with padding on both sides, so an image at the start of a
    // shelf fits.
    for (const PngImage& image : images) width = std::max(width, image.GetWidth() + 2 * padding);
    struct Placement {
        int32_t x, y;
    };
    std::vector<Placement> placements(m_sprites.size(), {0, 0});
    int32_t x = padding, y = padding, rowHeight = 0;
    for (size_t i = 0; i < m_sprites.size() && i < images.size(); ++i) {
        const PngImage& image = images[i];
        // With width 64 and padding 2, images of 30x10, 20x16 and 20x8 go to (2, 2), (34, 2) and,
        // since 56 + 20 + 2 exceeds 64, to (2, 20) on a new shelf below the tallest of the first.
        // The atlas height is then 20 + 8 + 2 = 30.
        if (x + image.GetWidth() + padding > width) {
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        placements[i] = {x, y};
        x += image.GetWidth() + padding;
        rowHeight = std::max(rowHeight, image.GetHeight());
    }
    const int32_t height = std::max(1, y + rowHeight + padding);

    // Zero bytes make the padding and unused space fully transparent.
    m_atlasPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (size_t i = 0; i < m_sprites.size(); ++i) {
        SpriteDefinition& sprite = m_sprites[i];
        // A sprite without an image keeps its name and id but has no size.
        if (i >= images.size()) {
            sprite.size = {};
            sprite.uv = {};
            continue;
        }
        const PngImage& image = images[i];
        const Placement at = placements[i];
        for (int32_t row = 0; row < image.GetHeight(); ++row) {
            const size_t from = static_cast<size_t>(row) * static_cast<size_t>(image.GetWidth()) * 4;
            const size_t to =
                (static_cast<size_t>(at.y + row) * static_cast<size_t>(width) + static_cast<size_t>(at.x)) * 4;
            std::memcpy(&m_atlasPixels[to], &image.GetPixels()[from], static_cast<size_t>(image.GetWidth()) * 4);
        }
        sprite.size = {static_cast<float>(image.GetWidth()), static_cast<float>(image.GetHeight())};
        // A picture 10 high at y = 2 in an atlas 30 high spans v from 1 - 12 / 30 = 0.6 to 1 - 2 /
        // 30, about 0.933.
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // Pixel rows run top down; texture coordinates bottom up.
        sprite.uv =
            Rect::MinMaxRect(static_cast<float>(at.x) / w, 1.0f - static_cast<float>(at.y + image.GetHeight()) / h,
                             static_cast<float>(at.x + image.GetWidth()) / w, 1.0f - static_cast<float>(at.y) / h);
    }

    m_atlas = std::make_unique<Texture>();
    m_atlas->SetName(GetName() + " atlas");
    m_atlas->SetSize(width, height);
    m_atlasMaterial.reset();
    if (m_material) {
        // The atlas goes into a clone, so the assigned material keeps its own main texture and
        // other users of it are not affected.
        m_atlasMaterial = m_material->Clone();
        m_atlasMaterial->SetMainTexture(m_atlas.get());
    }
}

// The -1 for an unknown name can be passed on to GetSprite, which answers it with nullptr.
int32_t SpriteCollection::GetSpriteIdByName(const std::string& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? -1 : it->second;
}

// The pointer leads into m_sprites, so it must not be kept across a Build, which replaces the
// vector.
const SpriteCollection::SpriteDefinition* SpriteCollection::GetSprite(int32_t id) const {
    return id >= 0 && static_cast<size_t>(id) < m_sprites.size() ? &m_sprites[static_cast<size_t>(id)] : nullptr;
}

}  // namespace engine
