/*
 * Holds the backstory groups, draws random groups and ages, and puts biographies together from
 * text keys. Groups have to be registered before a draw or lookup can find them. Draws use either
 * the shared random source or a generator made from a seed, and both ways of choosing groups meet
 * in ChooseGroups. The texts are resolved through NamedTextSource with the formats set in the
 * fields.
 */
#include "game/crew/catalogues/CrewMemberBackstoryCatalogue.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SeededRandom.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/catalogues/CrewMemberBackstoryGroupType.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/util/RandomWeighting.h"

VX_REGISTER_COMPONENT(CrewMemberBackstoryCatalogue);

void CrewMemberBackstoryCatalogue::Awake() { MarkSingletonNeverDestroyed(this); }

void CrewMemberBackstoryCatalogue::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minAge", m_minAge);
    engine::Field(v, "m_maxAge", m_maxAge);
    engine::Field(v, "m_namedTextFormat", m_namedTextFormat);
    engine::Field(v, "m_ageFormat", m_ageFormat);
    engine::Field(v, "m_bioCombineFormat", m_bioCombineFormat);
}

void CrewMemberBackstoryCatalogue::RegisterGroupType(CrewMemberBackstoryGroupType* group) {
    if (!group) return;
    // The map serves lookups by identifier, while the list is what the draws pick from. Its order
    // feeds the seeded draws, so registering in another order can change what a seed yields.
    m_fastLookup[group->GetIdentifierName()] = group;
    m_allGroupTypes.push_back(group);
}

CrewMemberBackstoryGroupType* CrewMemberBackstoryCatalogue::GetGroupType(const std::string& identifier) const {
    auto it = m_fastLookup.find(identifier);
    return it == m_fastLookup.end() ? nullptr : it->second;
}

std::vector<CrewMemberBackstoryGroupType*> CrewMemberBackstoryCatalogue::ChooseGroups(int32_t num,
                                                                                      engine::SeededRandom* r) const {
    // Works on a copy, because chosen groups are removed from the pool so that none is drawn
    // twice.
    std::vector<CrewMemberBackstoryGroupType*> pool = m_allGroupTypes;
    std::vector<CrewMemberBackstoryGroupType*> chosen;
    // Ends early when the pool runs out, and a count of zero or less returns nothing.
    while (static_cast<int32_t>(chosen.size()) < num && !pool.empty()) {
        // The reference must point into the pool, since its address gives the position to erase:
        // for the second of three entries, &pick - pool.data() is 1. The group is stored first
        // because erasing moves the next entry into that place.
        CrewMemberBackstoryGroupType*& pick =
            r ? RandomWeighting::GetRandomFromSet(pool, *r) : RandomWeighting::GetRandomFromSet(pool);
        chosen.push_back(pick);
        pool.erase(pool.begin() + (&pick - pool.data()));
    }
    return chosen;
}

std::vector<CrewMemberBackstoryGroupType*> CrewMemberBackstoryCatalogue::GetRandomGroups(int32_t num) const {
    return ChooseGroups(num, nullptr);
}

std::vector<CrewMemberBackstoryGroupType*> CrewMemberBackstoryCatalogue::GetRandomGroups(int32_t num,
                                                                                         int32_t seed) const {
    // A new generator for each call makes the result depend only on the seed, the count and the
    // registered groups.
    engine::SeededRandom r(seed);
    return ChooseGroups(num, &r);
}

bool CrewMemberBackstoryCatalogue::IsValid(const std::string& group, const std::string& namedText) const {
    if (group.empty() || namedText.empty()) return false;
    const CrewMemberBackstoryGroupType* type = GetGroupType(group);
    return type && type->ContainsString(namedText);
}

// The pair must belong together: a trait from another group gives an empty string, just as an
// unknown group does. The format receives the group's text first and the trait's second.
std::string CrewMemberBackstoryCatalogue::GetStringForGroupAndType(const std::string& group,
                                                                   const std::string& namedText) const {
    const CrewMemberBackstoryGroupType* type = GetGroupType(group);
    if (!type || !type->ContainsString(namedText)) return {};
    return NamedTextSource::Text(m_namedTextFormat,
                                 {NamedTextSource::Text(type->GetNamedText()), NamedTextSource::Text(namedText)});
}

std::string CrewMemberBackstoryCatalogue::GetFullBackstory(const std::string& groupA, const std::string& namedTextA,
                                                           const std::string& groupB, const std::string& namedTextB,
                                                           int32_t age) const {
    // A pair that does not match leaves its part empty, but the age and the other trait are still
    // combined into a biography.
    std::string traitA = GetStringForGroupAndType(groupA, namedTextA);
    std::string traitB = GetStringForGroupAndType(groupB, namedTextB);
    std::string ageText = NamedTextSource::Text(m_ageFormat, {std::to_string(age)});
    return NamedTextSource::Text(m_bioCombineFormat, {ageText, traitA, traitB});
}

int32_t CrewMemberBackstoryCatalogue::GetRandomAge() const { return engine::SharedRandom::Range(m_minAge, m_maxAge); }

int32_t CrewMemberBackstoryCatalogue::GetRandomAge(engine::SeededRandom& r) const {
    // An empty or reversed range would take a remainder by zero or less.
    if (m_maxAge <= m_minAge) return m_minAge;
    // Widened to 64 bits so that the subtraction cannot overflow. With ages 21 and 50 the span is
    // 29, and a draw of 100 leaves 13, giving age 34. The maximum itself is not reached.
    const auto span = static_cast<int64_t>(m_maxAge) - m_minAge;
    return static_cast<int32_t>(m_minAge + r.NextInt() % span);
}
