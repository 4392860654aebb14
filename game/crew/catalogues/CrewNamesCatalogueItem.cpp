/*
 * Turns up to four text assets into name lists and appends them to the names catalogue. Each text
 * passes through the same splitter, which walks it line by line with views and copies only the
 * finished names.
 */
#include "game/crew/catalogues/CrewNamesCatalogueItem.h"

#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/catalogues/CrewNamesCatalogue.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(CrewNamesCatalogueItem);

void CrewNamesCatalogueItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_surnamesText", m_surnamesText);
    engine::Field(v, "m_firstNamesMaleText", m_firstNamesMaleText);
    engine::Field(v, "m_firstNamesFemaleText", m_firstNamesFemaleText);
    engine::Field(v, "m_alienNamesText", m_alienNamesText);
}

std::vector<std::string> CrewNamesCatalogueItem::SplitNames(const std::string& text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    constexpr std::string_view blanks = " \t\f\v";
    std::string_view rest(text);
    // The mark is not among the blanks trimmed below, so left in place it would become part of the
    // first name.
    if (rest.substr(0, bom.size()) == bom) rest.remove_prefix(bom.size());
    std::vector<std::string> names;
    while (!rest.empty()) {
        // Either character ends a line, so "\r\n" yields an extra empty line between its two
        // halves, which the blank check then skips.
        size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        size_t first = line.find_first_not_of(blanks);
        if (first == std::string_view::npos) continue;
        // The length counts both ends: for "  Ada " the first letter is at 2 and the last at 4,
        // giving 4 - 2 + 1 = 3.
        line = line.substr(first, line.find_last_not_of(blanks) - first + 1);
        names.emplace_back(line);
    }
    return names;
}

void CrewNamesCatalogueItem::AddToCatalogue() {
    CrewNamesCatalogue* catalogue = CrewNamesCatalogue::Instance();
    if (!catalogue) {
        DebugLogWrapper::LogError("No names catalogue to add " + GetIdentifierName() + " to");
        return;
    }
    // An unset text leaves its list as it was; adding the same item again appends its names again.
    if (m_surnamesText) catalogue->RegisterSurnames(SplitNames(m_surnamesText->GetText()));
    if (m_firstNamesMaleText) catalogue->RegisterFirstNamesMale(SplitNames(m_firstNamesMaleText->GetText()));
    if (m_firstNamesFemaleText) catalogue->RegisterFirstNamesFemale(SplitNames(m_firstNamesFemaleText->GetText()));
    if (m_alienNamesText) catalogue->RegisterAlienNames(SplitNames(m_alienNamesText->GetText()));
}
