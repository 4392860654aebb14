/*
 * Reads a trait group from its content fields, enters it in the backstory catalogue and draws from
 * or searches its trait list. The list size drives both the group's weight in the catalogue's
 * choice and the bounds of a draw.
 */
#include "game/crew/catalogues/CrewMemberBackstoryGroupType.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SeededRandom.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/catalogues/CrewMemberBackstoryCatalogue.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(CrewMemberBackstoryGroupType);

void CrewMemberBackstoryGroupType::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_backstoryIdentifier", m_backstoryIdentifier);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_prefix", m_prefix);
    engine::Field(v, "m_allItems", m_allItems);
}

void CrewMemberBackstoryGroupType::AddToCatalogue() {
    if (CrewMemberBackstoryCatalogue* catalogue = CrewMemberBackstoryCatalogue::Instance())
        catalogue->RegisterGroupType(this);
    else
        DebugLogWrapper::LogError("No backstory catalogue to add " + GetIdentifierName() + " to");
}

float CrewMemberBackstoryGroupType::GetRandomWeighting() const {
    // The root dampens large groups: nine traits weigh 3 against 1 for a single trait, not 9. A
    // group without traits weighs 0.
    return std::sqrt(static_cast<float>(m_allItems.size()));
}

std::string CrewMemberBackstoryGroupType::GetRandomEntry() const {
    if (m_allItems.empty()) return {};
    return m_allItems[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(m_allItems.size())))];
}

std::string CrewMemberBackstoryGroupType::GetRandomEntry(int32_t seed) const {
    if (m_allItems.empty()) return {};
    // A local generator leaves the shared source untouched, so asking again with the same seed
    // gives the same trait.
    engine::SeededRandom r(seed);
    // The cast comes before the modulo, so even a negative draw lands on a valid index; the empty
    // check above keeps the divisor from being 0.
    return m_allItems[static_cast<size_t>(r.NextInt()) % m_allItems.size()];
}

bool CrewMemberBackstoryGroupType::ContainsString(const std::string& namedText) const {
    return std::find(m_allItems.begin(), m_allItems.end(), namedText) != m_allItems.end();
}
