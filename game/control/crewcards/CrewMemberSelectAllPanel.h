// An away-team group-select card: a tap selects its whole group through the hub; its look shows
// while that group is the selection, and it is pressable only while the group has someone on
// their feet (the all-crew card always).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/hub/CharacterAvatar.h"

namespace engine {
class GameObject;
}
class SetActiveWrapper;
class UISelectable;

class CrewMemberSelectAllPanel : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SelectCharacter();
    UISelectable* GetSelectable() const;
    // Whether the group has a member in state Normal (always for the whole team).
    bool IsGroupSelectable() const;

    engine::Handle<engine::GameObject> m_selectedHighlight;
    engine::Handle<UISelectable> m_selectButton;
    engine::Handle<SetActiveWrapper> m_selectedSetActive;
    SelectGroupType m_selectGroupType = SelectGroupType::All;

private:
    bool m_isGamepadHovering = false;
};
