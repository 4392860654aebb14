#include "engine/render/Texture.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(Texture);

void Texture::VisitFields(FieldVisitor& v) {
    Field(v, "m_width", m_width);
    Field(v, "m_height", m_height);
}

}  // namespace engine
