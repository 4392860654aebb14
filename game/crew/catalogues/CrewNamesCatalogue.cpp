/*
 * Collects names into four separate lists and draws single names from them. Registration appends,
 * so several name assets can feed one list in the order they arrive. Each kind of name can be
 * drawn from the shared random source or from a generator the caller owns, and both ways go
 * through a common helper that logs an error and answers an empty string when its list is empty.
 */
#include "game/crew/catalogues/CrewNamesCatalogue.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/SeededRandom.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(CrewNamesCatalogue);

namespace {

// Duplicates are kept, so a name registered twice is twice as likely to be drawn.
void Append(std::vector<std::string>& list, const std::vector<std::string>& names) {
    list.insert(list.end(), names.begin(), names.end());
}

std::string Uniform(const std::vector<std::string>& list, const char* what) {
    if (list.empty()) {
        DebugLogWrapper::LogError(std::string("No ") + what + " to draw from");
        return {};
    }
    return list[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(list.size())))];
}

// The caller's generator advances by one integer per name, so the order of calls decides which
// name each seed produces.
std::string Seeded(const std::vector<std::string>& list, engine::SeededRandom& r, const char* what) {
    // Leaving before NextInt means an empty list uses up no draw, and later values from the same
    // generator do not shift.
    if (list.empty()) {
        DebugLogWrapper::LogError(std::string("No ") + what + " to draw from");
        return {};
    }
    // Converting to an unsigned size before the modulo keeps the index within the list for
    // negative integers too.
    return list[static_cast<size_t>(r.NextInt()) % list.size()];
}

}  // namespace

// Registered names live only in this object, so it has to outlast scene changes.
void CrewNamesCatalogue::Awake() { MarkSingletonNeverDestroyed(this); }

void CrewNamesCatalogue::RegisterSurnames(const std::vector<std::string>& names) { Append(m_surnameData, names); }
void CrewNamesCatalogue::RegisterFirstNamesMale(const std::vector<std::string>& names) {
    Append(m_firstNameDataMale, names);
}
void CrewNamesCatalogue::RegisterFirstNamesFemale(const std::vector<std::string>& names) {
    Append(m_firstNameDataFemale, names);
}
void CrewNamesCatalogue::RegisterAlienNames(const std::vector<std::string>& names) { Append(m_alienNameData, names); }

std::string CrewNamesCatalogue::GetSurname() const { return Uniform(m_surnameData, "surnames"); }
std::string CrewNamesCatalogue::GetFirstNameMale() const { return Uniform(m_firstNameDataMale, "male first names"); }
std::string CrewNamesCatalogue::GetFirstNameFemale() const {
    return Uniform(m_firstNameDataFemale, "female first names");
}
std::string CrewNamesCatalogue::GetAlienName() const { return Uniform(m_alienNameData, "alien names"); }
std::string CrewNamesCatalogue::GetSurname(engine::SeededRandom& r) const {
    return Seeded(m_surnameData, r, "surnames");
}
std::string CrewNamesCatalogue::GetFirstNameMale(engine::SeededRandom& r) const {
    return Seeded(m_firstNameDataMale, r, "male first names");
}
std::string CrewNamesCatalogue::GetFirstNameFemale(engine::SeededRandom& r) const {
    return Seeded(m_firstNameDataFemale, r, "female first names");
}
std::string CrewNamesCatalogue::GetAlienName(engine::SeededRandom& r) const {
    return Seeded(m_alienNameData, r, "alien names");
}
