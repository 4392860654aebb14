/*
 * Looks for a texture's pixels in order of cost: in the texture itself, then in the atlases of the
 * known owners, and last in the content folders, whose assets are loaded and added as owners
 * before a second look. Owners are kept by handle, so one that is gone is skipped. The result
 * points into the owner's memory; nothing is copied.
 */
#include "engine/window/TexturePixelSource.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/render/Texture.h"
#include "engine/sprites/SpriteCollection.h"
#include "engine/text/Font.h"

namespace engine {

// Null and already known assets are ignored. The isFont flag picks the static_cast in FindKnown,
// so it must match the asset's real type.
void TexturePixelSource::AddOwner(Asset* asset, bool isFont) {
    if (!asset) return;
    const Handle<Asset> handle(asset);
    if (std::any_of(m_owners.begin(), m_owners.end(), [&](const Owner& o) { return o.asset == handle; })) return;
    m_owners.push_back({handle, isFont});
    // The new owner may hold a texture that was given up on before.
    m_unknown.clear();
}

void TexturePixelSource::AddFont(Font* font) { AddOwner(font, true); }

void TexturePixelSource::AddSpriteCollection(SpriteCollection* collection) { AddOwner(collection, false); }

void TexturePixelSource::AddContentFolder(std::string folder) {
    m_folders.push_back(std::move(folder));
    // With no library marked as scanned, the next texture that no owner holds makes Find read the
    // folders, the new one included.
    m_scanned = nullptr;
}

std::optional<TexturePixels> TexturePixelSource::FindKnown(const Texture* texture) const {
    for (const Owner& owner : m_owners) {
        const Asset* asset = owner.asset.Get();
        if (!asset) continue;
        if (owner.isFont) {
            const auto* font = static_cast<const Font*>(asset);
            if (font->GetAtlasTexture() != texture) continue;
            const size_t expected =
                static_cast<size_t>(font->GetAtlasWidth()) * static_cast<size_t>(font->GetAtlasHeight());
            // An owner whose pixels are fewer than its size calls for ends the search with
            // nothing, because a reader would run past the end: a 3 by 2 glyph atlas needs 6
            // bytes, a sprite atlas of that size 24.
            if (expected == 0 || font->GetAtlasPixels().size() < expected) return std::nullopt;
            return TexturePixels{font->GetAtlasWidth(), font->GetAtlasHeight(), 1, font->GetAtlasPixels().data()};
        }
        const auto* collection = static_cast<const SpriteCollection*>(asset);
        if (collection->GetAtlasTexture() != texture) continue;
        const size_t expected =
            static_cast<size_t>(texture->GetWidth()) * static_cast<size_t>(texture->GetHeight()) * 4;
        if (expected == 0 || collection->GetAtlasPixels().size() < expected) return std::nullopt;
        return TexturePixels{texture->GetWidth(), texture->GetHeight(), 4, collection->GetAtlasPixels().data()};
    }
    return std::nullopt;
}

void TexturePixelSource::ScanContent(ContentLibrary& content) {
    for (const std::string& folder : m_folders) {
        for (Asset* asset : content.LoadAllAssets(folder, typeid(Font))) AddOwner(asset, true);
        for (Asset* asset : content.LoadAllAssets(folder, typeid(SpriteCollection))) AddOwner(asset, false);
    }
    m_scanned = &content;
    m_unknown.clear();
}

std::optional<TexturePixels> TexturePixelSource::Find(const Texture* texture) {
    if (!texture) return std::nullopt;
    if (texture->HasPixels())
        return TexturePixels{texture->GetWidth(), texture->GetHeight(), 4, texture->GetPixels().data(),
                             texture->GetPixelsRevision()};
    if (auto found = FindKnown(texture)) return found;
    const uint64_t key = Handle<Texture>(const_cast<Texture*>(texture)).GetKey();
    ContentLibrary* content = ContentLibrary::Current();
    if (content && !m_folders.empty() && (content != m_scanned || !m_unknown.count(key))) {
        ScanContent(*content);
        if (auto found = FindKnown(texture)) return found;
    }
    m_unknown.insert(key);
    return std::nullopt;
}

}  // namespace engine
