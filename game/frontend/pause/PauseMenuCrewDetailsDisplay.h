// The pause menu's crew page during a mission: one button per crew member of the mission, in the
// crew's order, labelled with the member's surname and marked with their rarity. Pressing one
// selects that member alone, whose roles and skills the skill panel shows and whose names and
// values the info panel shows; the page opens on the member selected in the mission, or the first.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class BattleStationCrewInfoPanel;
class CharacterAvatar;
class CrewSkillInfoPanel;
class LayoutGrid;
class TwoStateButton;

class PauseMenuCrewDetailsDisplay : public engine::Component {
public:
    static constexpr const char* c_buttonLayer = "PopUp";
    static constexpr const char* c_figureLayer = "FogVolumeUniform";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The popup's own figure, which takes the looks of the selected member.
    void SetInstantiatedAvatar(CharacterAvatar* avatar);
    void SelectCrewman(CharacterAvatar* avatar);
    CharacterAvatar* GetSelectedCrewman() const { return m_selected.Get(); }
    const std::vector<engine::Handle<TwoStateButton>>& GetCrewButtons() const { return m_allCrewButtons; }
    static void SetLayer(engine::GameObject& node, int layer);

    engine::Template* m_crewButtonTemplate = nullptr;
    engine::Handle<LayoutGrid> m_crewmanSelectLayout;
    engine::Handle<CrewSkillInfoPanel> m_skillInfoPanel;
    engine::Handle<BattleStationCrewInfoPanel> m_crewInfoPanel;
    engine::Handle<CharacterAvatar> m_instantiatedAvatar;

private:
    void BuildButtons();
    void Highlight(const TwoStateButton* chosen);

    std::vector<engine::Handle<TwoStateButton>> m_allCrewButtons;
    std::vector<engine::Handle<CharacterAvatar>> m_buttonCrew;
    std::vector<engine::SubscriptionId> m_clickSubscriptions;
    engine::Handle<CharacterAvatar> m_selected;
    bool m_built = false;
};
