/*
 * Loads a base model's mesh name, model index and two sound-event lists, and serves voices and
 * yelps by a wrapped index.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CharacterAppearanceCatalogueItemModelType);

namespace {

// Voice codes come from saves: wrap any value, negative ones included.
const std::string& Wrapped(const std::vector<std::string>& events, int32_t index) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    if (events.empty()) return none;
    // Signed on purpose: with three events, -1 gives (-1 + 3) % 3 = 2, where an unsigned count
    // would first turn -1 into a huge number.
    const auto count = static_cast<int64_t>(events.size());
    return events[static_cast<size_t>(((index % count) + count) % count)];
}

}  // namespace

void CharacterAppearanceCatalogueItemModelType::VisitFields(engine::FieldVisitor& v) {
    CharacterAppearanceCatalogueItem::VisitFields(v);
    engine::Field(v, "m_mesh", m_mesh);
    engine::Field(v, "m_modelTypeIndex", m_modelTypeIndex);
    engine::Field(v, "m_jabberVoices", m_jabberVoices);
    engine::Field(v, "m_jabberYelps", m_jabberYelps);
}

const std::string& CharacterAppearanceCatalogueItemModelType::GetJabberEvent(int32_t index) const {
    return Wrapped(m_jabberVoices, index);
}

// One voice code serves both lists, each wrapped by its own length: code 4 is voice 1 of three but
// yelp 0 of two.
const std::string& CharacterAppearanceCatalogueItemModelType::GetYelpEvent(int32_t index) const {
    return Wrapped(m_jabberYelps, index);
}
