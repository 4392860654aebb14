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

}  // namespace engine
