/*
 * Builds a small runtime with the crew catalogues, generates members for the roles in rotation and
 * writes each one as a block of text. Catalogues and English texts are loaded first, then the
 * roles are gathered, then the shared random source is seeded, and only then are members made.
 * Printing reads the catalogues through their singletons and falls back to identifiers or a dash
 * where a title, role or choice is missing, so a partly filled member still prints.
 */
#include "game/crew/catalogues/CrewPrinter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/catalogues/CrewCatalogueContent.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/catalogues/CrewMemberBackstoryCatalogue.h"
#include "game/crew/catalogues/CrewMemberBackstoryGroupType.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/NamedTextSource.h"

namespace {

const char* RarityName(CrewMemberData::Rarity rarity) {
    switch (rarity) {
        case CrewMemberData::Rarity::Normal:
            return "Normal";
        case CrewMemberData::Rarity::Rare:
            return "Rare";
        case CrewMemberData::Rarity::UltraRare:
            return "UltraRare";
        case CrewMemberData::Rarity::Legendary:
            return "Legendary";
    }
    // Reached only by a value outside the four enumerators, such as one cast from a number.
    return "?";
}

std::string Name(const std::optional<std::string>& name) { return name ? *name : "-"; }

// The English crew texts of the content, for a printout without the language layer: a key's text
// with its placeholders filled, or the key itself.
class CrewTextForPrinting : public engine::Component, public NamedTextSource {
public:
    // A file that cannot be opened or parsed leaves the table empty without an error, and the
    // printout then shows keys in place of texts.
    void Load(const std::filesystem::path& file) {
        std::ifstream in(file);
        if (!in) return;
        // With exceptions turned off, a syntax error gives a discarded value, which is not an
        // object and so ends the load on the next line.
        const nlohmann::json chunk = nlohmann::json::parse(in, nullptr, false);
        if (!chunk.is_object()) return;
        // A key that occurs more than once among the English texts keeps its last text.
        for (const auto& language : chunk["fields"].value("m_allLanguages", nlohmann::json::array()))
            if (language.value("m_languageToken", "") == "en")
                for (const auto& text : language.value("m_texts", nlohmann::json::array()))
                    m_texts[text.value("m_key", "")] = text.value("m_text", "");
    }

    // Placeholders are numbered from 0 and replaced one number at a time: "{0} is {1}" with "Age"
    // and "33" becomes "Age is {1}", then "Age is 33". A placeholder that occurs repeatedly is
    // filled each time.
    std::string GetNamedText(const std::string& key, const std::vector<std::string>& substitutions) override {
        auto it = m_texts.find(key);
        std::string text = it == m_texts.end() ? key : it->second;
        for (size_t i = 0; i < substitutions.size(); ++i) {
            const std::string placeholder = "{" + std::to_string(i) + "}";
            // The search resumes behind the inserted text, so a substitution that contains its own
            // placeholder cannot loop forever.
            for (size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + substitutions[i].size()))
                text.replace(at, placeholder.size(), substitutions[i]);
        }
        return text;
    }

private:
    std::map<std::string, std::string> m_texts;
};

// "<group title> <trait>", e.g. "Grew up on a mining moon".
std::string TraitText(const std::optional<std::string>& group, const std::optional<std::string>& trait) {
    const CrewMemberBackstoryCatalogue* backstories = CrewMemberBackstoryCatalogue::Instance();
    const CrewMemberBackstoryGroupType* type = backstories && group ? backstories->GetGroupType(*group) : nullptr;
    // A group identifier the catalogue does not know prints as a dash, just like an unset one. The
    // trait is not checked against the group here.
    if (!type || !trait) return "-";
    return NamedTextSource::Text(type->GetNamedText()) + " " + NamedTextSource::Text(*trait);
}

}  // namespace

void CrewPrinter::PrintMember(CrewMemberData& member, int number, std::ostream& out) {
    const CrewMemberRoleData* role = member.GetRolePrimary();
    const std::string roleId = role ? role->GetRoleType() : "-";
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // A role the catalogue does not hold leaves this null, and the line below then prints the
    // identifier where the title would stand.
    const CrewRoleTypeData* roleType = roles && role ? roles->GetCrewRole(roleId) : nullptr;
    out << number << ". " << member.GetFullName() << ", "
        << (roleType ? NamedTextSource::Text(roleType->GetNamedTextTitle()) : roleId) << " (" << roleId << "), age "
        << member.GetAge() << ", " << RarityName(member.GetRarity()) << "\n";

    CharacterAppearanceSetUpBase& looks = member.GetAppearance();
    out << "   looks: " << Name(looks.GetModelTypeItem()) << ", " << Name(looks.GetSkinColourItem()) << ", "
        << Name(looks.GetEyeVariantItem()) << " colour " << looks.GetEyeColour() << ", "
        << Name(looks.GetMouthVariantItem()) << ", hair " << Name(looks.GetHairMeshVariantItem()) << " in "
        << Name(looks.GetHairColourVariantItem()) << ", facial hair " << Name(looks.GetFacialHairMeshVariantItem())
        << " in " << Name(looks.GetFacialHairColourVariantItem()) << ", voice " << looks.GetVoiceCode() << "\n";

    out << "   gear:";
    // The first item follows a space and later ones a comma, so the list needs no trimming at its
    // end.
    const char* separator = " ";
    for (const auto& pair : member.GetEquipment().GetAllPairs()) {
        out << separator << pair.m_identifier;
        // Variant 0 is left unmarked to keep the line short.
        if (pair.m_variantIndex != 0) out << " (variant " << pair.m_variantIndex << ")";
        separator = ", ";
    }
    out << "\n";

    // Formatting into a buffer gives this one number three decimals without changing the precision
    // of the caller's stream.
    char movement[32];
    std::snprintf(movement, sizeof movement, "%.3f", member.GetBaseMovementSpeed());
    // The base values are the member's own; those after "shown" come from the Calculate methods.
    out << "   base stats: defence " << member.GetBaseDefenseValue() << ", movement " << movement << ", oxygen "
        << member.GetBaseOxygenValue() << ", radiation " << member.GetBaseRadiationResist() << "; shown: armour "
        << member.CalculateArmourValue() << ", speed " << member.CalculateMovementValue() << "%, vacuum "
        << member.CalculateVacuumResistanceValue() << ", radiation " << member.CalculateRadiationResistanceValue()
        << "\n";

    // The raw trait keys follow the texts in brackets, so a printed trait can be found again in
    // the content.
    out << "   backstory: " << TraitText(member.GetTraitGroupA(), member.GetTraitA()) << "; "
        << TraitText(member.GetTraitGroupB(), member.GetTraitB()) << " (" << Name(member.GetTraitA()) << ", "
        << Name(member.GetTraitB()) << ")\n";
}

int CrewPrinter::PrintGeneratedCrew(const std::string& contentDir, int count, int seed, std::ostream& out) {
    engine::Runtime runtime;
    engine::ContentLibrary content(contentDir);
    runtime.SetContent(&content);
    engine::Scene* scene = runtime.CreateScene("CrewPrinter");
    runtime.SetActiveScene(scene);
    engine::GameObject* catalogues = CrewCatalogueContent::Create(runtime, content, scene);
    // The text source has to be in place before the first member is printed, as titles and traits
    // are fetched through NamedTextSource.
    catalogues->AddComponent<CrewTextForPrinting>()->Load(std::filesystem::path(contentDir) /
                                                          CrewCatalogueContent::c_folder / "CrewText.json");

    std::vector<CrewRoleTypeData*> roles;
    if (CrewRoleCatalogue* catalogue = CrewRoleCatalogue::Instance())
        for (const auto& [identifier, role] : catalogue->GetAllCrewRoles()) roles.push_back(role);
    // Besides giving the exit code, this keeps the modulo in the loop below from dividing by 0.
    if (roles.empty()) {
        out << "No crew roles in " << contentDir << "\n";
        return 1;
    }

    // Seeding comes after loading, so draws made while the content is set up cannot shift the
    // crew.
    engine::SharedRandom::InitState(seed);
    out << "Crew of " << count << " (seed " << seed << ")\n";
    for (int i = 0; i < count; ++i) {
        // Roles repeat in order: with five roles, the sixth member (i = 5) gets the first role
        // again. A count of 0 or less prints just the heading.
        auto member = CrewMemberData::NormalToUltraRare(*roles[static_cast<size_t>(i) % roles.size()], false);
        PrintMember(*member, i + 1, out);
    }
    return 0;
}
