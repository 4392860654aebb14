/*
 * Registers Shader as an asset and visits its program name for content.
 */
#include "engine/render/Shader.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(Shader);

void Shader::VisitFields(FieldVisitor& v) { Field(v, "m_programName", m_programName); }

}  // namespace engine
