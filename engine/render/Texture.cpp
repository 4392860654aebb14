/*
 * Holds a texture's size and its pixels, which are either handed over ready or decoded when first
 * asked for. Both setters replace whatever was there and raise the revision. Reads go through
 * Pixels, which prefers the deferred source while there is one and runs its decoder a single time.
 */
#include "engine/render/Texture.h"

#include <mutex>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(Texture);

// A once_flag cannot be reset, so each new decoder comes with a fresh DeferredPixels.
struct Texture::DeferredPixels {
    std::unique_ptr<TexturePixelDecoder> decoder;
    std::once_flag decoded;
    std::vector<uint8_t> pixels;
};

Texture::Texture() = default;

Texture::~Texture() = default;

void Texture::VisitFields(FieldVisitor& v) {
    Field(v, "m_width", m_width);
    Field(v, "m_height", m_height);
}

bool Texture::IsTilingPath(const std::string& contentPath) { return contentPath.rfind("textures/tiling/", 0) == 0; }

bool Texture::SetPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba) {
    // The sides are widened before multiplying: 40000 x 40000 x 4 is 6.4 billion bytes, more than
    // an int32_t holds.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    // Pixels looks at the deferred source first, so one left here would hide the new pixels.
    m_deferred.reset();
    ++m_revision;
    return true;
}

void Texture::SetDeferredPixels(int32_t width, int32_t height, std::unique_ptr<TexturePixelDecoder> decoder) {
    m_width = width > 0 ? width : 0;
    m_height = height > 0 ? height : 0;
    m_pixels.clear();
    m_deferred = std::make_unique<DeferredPixels>();
    m_deferred->decoder = std::move(decoder);
    ++m_revision;
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (!m_deferred) return m_pixels;
    DeferredPixels& deferred = *m_deferred;
    std::call_once(deferred.decoded, [&] {
        std::string error;
        std::vector<uint8_t> pixels = deferred.decoder ? deferred.decoder->Decode(error) : std::vector<uint8_t>();
        deferred.decoder.reset();  // its copy of the file is no longer needed
        const size_t expected = static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4;
        // A size of 0 x 0 expects no bytes, and an empty result would match it; the second test
        // makes that a failure as well.
        if (pixels.size() == expected && expected > 0) {
            deferred.pixels = std::move(pixels);
            return;
        }
        if (error.empty()) error = "decodes to a size other than its header's";
        Log::Error((GetContentPath().empty() ? GetName() : GetContentPath()) + ": " + error);
    });
    return deferred.pixels;
}

}  // namespace engine
