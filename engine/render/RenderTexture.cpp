/*
 * Tracks a render texture's created state, settings and read-back as plain values, with a colour
 * texture made once in the constructor. A read-back runs from RequestReadPixels to a SetReadPixels
 * call whose size fits.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Texture.h"

namespace engine {

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depthBits, RenderTextureFormat format)
    : m_width(width),
      m_height(height),
      m_depthBits(depthBits),
      m_format(format),
      m_colorTexture(std::make_unique<Texture>()) {
    m_colorTexture->SetSize(width, height);
}

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::Create() {
    if (m_width <= 0 || m_height <= 0) return false;
    m_created = true;
    return true;
}

void RenderTexture::Release() { m_created = false; }

void RenderTexture::SetAntiAliasing(int32_t samples) {
    // Tested from the largest count down, so 7 gives 4, and zero or negative values fall through
    // to 1.
    m_antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
}

void RenderTexture::RequestReadPixels() {
    m_readRequested = true;
    m_hasReadPixels = false;
    m_readPixels.clear();
}

// A rejected picture leaves the request pending for a later one. For 2 x 1 pixels exactly 8 bytes
// are accepted.
void RenderTexture::SetReadPixels(std::vector<uint8_t> rgba) {
    // A picture of another size than the texture's is no answer.
    if (rgba.size() != static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4) return;
    m_readPixels = std::move(rgba);
    m_hasReadPixels = true;
    m_readRequested = false;
}

}  // namespace engine
