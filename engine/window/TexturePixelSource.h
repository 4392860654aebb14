// Where the window backend finds a texture's pixels: the texture's own (Texture::SetPixels), or,
// for textures that carry only their size, the asset that made them: a font's glyph atlas (one
// coverage byte per texel) or a sprite collection's atlas (RGBA). The source knows the fonts and
// collections it is given, and those of content folders, which it loads the first time it meets
// a texture it does not know yet (assets stay loaded for the whole run, so that is done once).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Asset;
class ContentLibrary;
class Font;
class SpriteCollection;
class Texture;

struct TexturePixels {
    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 0;           // 1: coverage, 4: RGBA
    const uint8_t* data = nullptr;  // width * height * channels bytes, the top row first
    uint64_t revision = 0;          // changes when the pixels do (for textures holding their own)
};

class TexturePixelSource {
public:
    void AddFont(Font* font);
    void AddSpriteCollection(SpriteCollection* collection);
    // Every font and sprite collection below this content folder of the running content library.
    void AddContentFolder(std::string folder);

    // The pixels of a live texture, valid until the owning asset changes or goes; nothing when no
    // known asset holds them.
    std::optional<TexturePixels> Find(const Texture* texture);

private:
    struct Owner {
        Handle<Asset> asset;
        bool isFont = false;
    };
    std::optional<TexturePixels> FindKnown(const Texture* texture) const;
    void ScanContent(ContentLibrary& content);
    void AddOwner(Asset* asset, bool isFont);

    std::vector<Owner> m_owners;
    std::vector<std::string> m_folders;
    // Textures no asset held at the last scan; a texture not among them triggers a new scan.
    std::unordered_set<uint64_t> m_unknown;
    const ContentLibrary* m_scanned = nullptr;
};

}  // namespace engine
