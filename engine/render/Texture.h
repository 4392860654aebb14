// A texture as content data: its size in pixels. Textures of fonts and sprite collections keep
// their pixels with the asset that made them; others (model textures, pictures made in code) can
// hold their own RGBA pixels, which the window backend draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };

// Turns a texture's file into its pixels when they are first needed (see SetDeferredPixels).
class TexturePixelDecoder {
public:
    virtual ~TexturePixelDecoder() = default;
    // width * height * 4 bytes of RGBA, the top row first; empty, with the reason in `error`, when
    // the file cannot be decoded.
    virtual std::vector<uint8_t> Decode(std::string& error) const = 0;
};

class Texture final : public Asset {
public:
    Texture();
    ~Texture() override;

    void VisitFields(FieldVisitor& v) override;

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    void SetSize(int32_t width, int32_t height) {
        m_width = width;
        m_height = height;
    }

    // Own pixels: width * height * 4 bytes, RGBA, the top row first; sets the size too. False (and
    // nothing changed) when the byte count does not match the size.
    bool SetPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba);
    // Pixels decoded on first use: a picture's size comes from its file's header, while most
    // pictures of a scene are never drawn or sampled in a headless run. Safe to read from several
    // threads; a decoding failure is logged once and leaves the texture without pixels.
    void SetDeferredPixels(int32_t width, int32_t height, std::unique_ptr<TexturePixelDecoder> decoder);
    bool HasPixels() const { return !Pixels().empty(); }
    const std::vector<uint8_t>& GetPixels() const { return Pixels(); }
    // Counts SetPixels calls, so that copies on the device know when to refresh.
    uint64_t GetPixelsRevision() const { return m_revision; }

    // Pictures clamp at their edges; those under "textures/tiling/" (strips and lines whose
    // texture scrolls or tiles) repeat.
    TextureWrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_wrapMode = mode; }
    static bool IsTilingPath(const std::string& contentPath);

private:
    struct DeferredPixels;
    const std::vector<uint8_t>& Pixels() const;

    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::unique_ptr<DeferredPixels> m_deferred;  // until SetPixels replaces them
    uint64_t m_revision = 0;
    TextureWrapMode m_wrapMode = TextureWrapMode::Clamp;
};

}  // namespace engine
