// A set of name lists as text assets, one name a line (surnames, male and female first names,
// alien names; any may be absent), that enters the names catalogue at start-up.
#pragma once

#include <string>
#include <vector>

#include "game/frame/content/CatalogueAsset.h"

namespace engine {
class TextAsset;
}

class CrewNamesCatalogueItem : public CatalogueAsset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override;

    // The names of a text: one a line (a line ends at a line feed, a carriage return, or both
    // together), blanks around a name trimmed, empty lines skipped, a leading byte-order mark
    // dropped.
    static std::vector<std::string> SplitNames(const std::string& text);

private:
    engine::TextAsset* m_surnamesText = nullptr;
    engine::TextAsset* m_firstNamesMaleText = nullptr;
    engine::TextAsset* m_firstNamesFemaleText = nullptr;
    engine::TextAsset* m_alienNamesText = nullptr;
};
