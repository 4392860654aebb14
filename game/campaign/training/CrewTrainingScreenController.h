// The home base's training room: the crew line up, the player picks one from the crew list, who
// steps forward under the close camera while the skill panel shows both roles. Once the first
// role is far enough along, the member may take a second role (a popup of the roles allowed) or
// drop it (a yes/no question). The screen changes only the campaign in memory; the hub's next
// campaign save writes it.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class BattleStationCrewMovementArea;
class BattleStationCrewSelectList;
class BattleStationNavigation;
class CrewMemberData;
class CrewSkillInfoPanel;
class UISelectable;

class CrewTrainingScreenController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // nullptr deselects.
    void SelectCrewMember(CrewMemberData* cmd);
    void DeleteSecondarySkillPopup();
    void ShowChangeSecondarySkillPopup();
    CrewMemberData* GetCurrentCrewMember() const { return m_currentCrewMember; }

    engine::Handle<CrewSkillInfoPanel> m_skillInfoPanel;
    engine::Handle<BattleStationCrewSelectList> m_crewSelectList;
    engine::Handle<engine::GameObject> m_mainHierarchy;
    engine::Handle<BattleStationCrewMovementArea> m_movementArea;
    engine::Handle<BattleStationNavigation> m_navigationController;
    engine::Handle<UISelectable> m_removeSecondarySkillButton;
    engine::Handle<UISelectable> m_selectSecondarySkillButton;
    engine::Template* m_changeSkillPopup = nullptr;
    std::string m_removeSkillTitle;
    std::string m_removeSkillMessage;
    std::string m_removeSkillConfirm;
    std::string m_removeSkillCancel;

private:
    // The skill panel and the member's crew list card after a change of role.
    void RefreshMember();
    void RefreshButtons();

    CrewMemberData* m_currentCrewMember = nullptr;
    engine::SubscriptionId m_listSubscription = 0;
    engine::SubscriptionId m_removeSubscription = 0;
    engine::SubscriptionId m_selectSubscription = 0;
    bool m_subscribed = false;
};
