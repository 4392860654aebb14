/*
 * Tests a crew record against the role and appearance catalogues and words the first problem found
 * as a sentence fragment. The header's templates call Problem for each non-null entry: Usable
 * passes a problem on to ReportSkipped, while AnyUsable only asks whether there is one. The record
 * is not changed by these checks.
 */
#include "game/campaign/RescueRecordCheck.h"

#include "engine/core/Log.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/crewdata/CharacterAppearanceSetUpBase.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"

namespace {
using Type = CharacterAppearanceCatalogueItem::CharacterAppearanceType;

// Gives nothing when the look is unset, empty or found under its type. Otherwise the text reads,
// for the eyes and a name E9: the looks' eyes "E9" is not in the content.
std::optional<std::string> MissingLook(const CharacterAppearanceCatalogue& catalogue, Type type,
                                       const std::optional<std::string>& name, const char* what) {
    if (!name || name->empty() || catalogue.GetItemByNameAndType(type, *name)) return std::nullopt;
    return std::string("the looks' ") + what + " \"" + *name + "\" is not in the content";
}
}  // namespace

std::optional<std::string> RescueRecordCheck::Problem(CrewMemberData& record) {
    const CrewMemberRoleData* role = record.GetRolePrimary();
    // A missing role is a problem even when no catalogue is loaded, so this test comes before the
    // catalogue lookups.
    if (!role) return std::string("the record has no role");
    if (CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance(); roles && !roles->GetCrewRole(role->GetRoleType()))
        return "the role \"" + role->GetRoleType() + "\" is not in the content";
    const CharacterAppearanceCatalogue* catalogue = CharacterAppearanceCatalogue::Instance();
    if (!catalogue) return std::nullopt;
    const CharacterAppearanceSetUpBase& looks = record.GetAppearance();
    // The table holds addresses of the optionals inside the looks, not copies, so it is valid only
    // while the record is. Hair and facial hair colour are looked up under the same type,
    // HairColour, and differ just in the label shown.
    const std::pair<Type, std::pair<const std::optional<std::string>*, const char*>> items[] = {
        {Type::BaseModelType, {&looks.GetModelTypeItem(), "model"}},
        {Type::SkinColour, {&looks.GetSkinColourItem(), "skin colour"}},
        {Type::EyeVariant, {&looks.GetEyeVariantItem(), "eyes"}},
        {Type::MouthVariant, {&looks.GetMouthVariantItem(), "mouth"}},
        {Type::HairColour, {&looks.GetHairColourVariantItem(), "hair colour"}},
        {Type::HairColour, {&looks.GetFacialHairColourVariantItem(), "facial hair colour"}},
        {Type::HairModelType, {&looks.GetHairMeshVariantItem(), "hair"}},
        {Type::FacialHair, {&looks.GetFacialHairMeshVariantItem(), "facial hair"}},
    };
    // The order of the table decides which look is named when several are missing.
    for (const auto& [type, item] : items)
        if (std::optional<std::string> missing = MissingLook(*catalogue, type, *item.first, item.second))
            return missing;
    return std::nullopt;
}

// The index is the position in the saved list with null entries counted, so it points to the entry
// in the file. A third record without a role gives "[2]: the record has no role".
void RescueRecordCheck::ReportSkipped(const std::string& saveName, const char* field, size_t index,
                                      const std::string& problem) {
    engine::Log::Error("Campaign save " + saveName + ": " + field + "[" + std::to_string(index) + "]: " + problem +
                       "; the crew member is kept in the save and not offered for rescue");
}
