#include "engine/render/Texture.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(Texture);

void Texture::VisitFields(FieldVisitor& v) {
    Field(v, "m_width", m_width);
    Field(v, "m_height", m_height);
}

bool Texture::IsTilingPath(const std::string& contentPath) { return contentPath.rfind("textures/tiling/", 0) == 0; }

bool Texture::SetPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    ++m_revision;
    return true;
}

}  // namespace engine
