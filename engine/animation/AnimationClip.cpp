/*
 * Registers the clip as an asset type and exposes its length to field visitors.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(AnimationClip);

void AnimationClip::VisitFields(FieldVisitor& v) { Field(v, "m_length", m_length); }

}  // namespace engine
