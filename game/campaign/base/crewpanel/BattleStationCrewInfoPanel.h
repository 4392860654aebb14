// The home base's large card of one crew member: names, biography, the four values of the gear
// worn (or as they would be with a gear item or a whole outfit), primary and secondary role, rarity
// looks, and the character editor behind the edit buttons. An edit is saved once, the frame after
// the editor closed, with the portrait rendered again and the crew list's card refreshed.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine
class BattleStationCrewSelectList;
class CharacterAvatar;
class CrewEquipmentCatalogueItem;
class CrewEquipmentCataloguePreset;
class CrewMemberData;
class CrewMemberRoleData;
class TextSetter;
class UISelectable;
class UpgradeableStatDisplay;

class BattleStationCrewInfoPanel : public engine::Component {
public:
    // The four values as the panel shows them; movement is a percentage.
    struct Values {
        int32_t armour = 0;
        int32_t movement = 0;
        int32_t radiation = 0;
        int32_t vacuum = 0;
        bool operator==(const Values&) const = default;
    };
    static Values PlainValues(CrewMemberData& cmd);
    // The values with one gear item in place of the member's item of its type.
    static Values ValuesWith(CrewMemberData& cmd, const CrewEquipmentCatalogueItem& item);
    // The values with an outfit's items in place of the member's items of their types.
    static Values ValuesWith(CrewMemberData& cmd, const CrewEquipmentCataloguePreset& preset);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void SetDisplayedCrewMemberDefault(CrewMemberData* cmd, CharacterAvatar* avatar);
    // nullptr shows the plain values again.
    void SetComparisonItem(const CrewEquipmentCataloguePreset* preset);
    void SetComparisonItem(const CrewEquipmentCatalogueItem* item);
    void ShowEditCharacterPopup();

    CrewMemberData* GetCurrentCrewMember() const { return m_currentCrewMember; }
    bool RequiresRefresh() const { return m_requiresRefresh; }

    std::vector<engine::Handle<TextSetter>> m_firstName;
    std::vector<engine::Handle<TextSetter>> m_secondName;
    engine::Handle<engine::GameObject> m_nameHierarchyStandard;
    engine::Handle<engine::GameObject> m_nameHierarchySpecial;
    std::vector<engine::Handle<UISelectable>> m_editButtons;
    engine::Template* m_editCharacterPopupTemplate = nullptr;
    engine::Handle<TextSetter> m_bioField;
    engine::Handle<UpgradeableStatDisplay> m_armourStat;
    engine::Handle<UpgradeableStatDisplay> m_movementStat;
    engine::Handle<UpgradeableStatDisplay> m_radiationStat;
    engine::Handle<UpgradeableStatDisplay> m_vacuumResistStat;
    engine::Handle<engine::GameObject> m_secondarySkillLockedHierarchy;
    engine::Handle<engine::GameObject> m_secondarySkillActiveHierarchy;
    engine::Handle<engine::GameObject> m_secondarySkillUnlockedBlankHierarchy;
    engine::Handle<TextSetter> m_primarySkillText;
    engine::Handle<TextSetter> m_primarySkillLevelText;
    engine::Handle<engine::Sprite> m_primarySkillIcon;
    engine::Handle<TextSetter> m_secondarySkillText;
    engine::Handle<TextSetter> m_secondarySkillLevelText;
    engine::Handle<engine::Sprite> m_secondarySkillIcon;
    engine::Handle<TextSetter> m_secondarySkillUnlocksAtText;
    std::string m_unlocksAtLevelFormat;
    engine::Handle<BattleStationCrewSelectList> m_selectListToRefresh;
    engine::Handle<engine::GameObject> m_legendaryHierarchy;
    engine::Handle<engine::GameObject> m_ultraRareHierarchy;
    engine::Handle<engine::GameObject> m_rareHierarchy;
    engine::Handle<engine::GameObject> m_customiseHierarchy;

    // The title key and sprite a role shows when the saved role names no role of the game.
    static constexpr const char* c_unknownRoleTitle = "crew_role_unknown";
    static constexpr const char* c_unknownRoleIcon = "SystemStatus_Disabled";

private:
    void ShowNames();
    void ShowValues(const Values& plain, const Values* compared);
    // The role's title, level and icon; false for a role nothing knows (shown as the placeholder).
    void ShowRole(const CrewMemberRoleData& role, TextSetter* title, TextSetter* level, engine::Sprite* icon,
                  ProcessedLanguageDataHelpers::ProcessedLanguageInt& number);

    bool m_requiresRefresh = false;
    CrewMemberData* m_currentCrewMember = nullptr;
    engine::Handle<CharacterAvatar> m_avatar;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_primarySkillLevel;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_secondarySkillLevel;
    std::set<std::string> m_loggedUnknownRoles;
    bool m_started = false;
};
