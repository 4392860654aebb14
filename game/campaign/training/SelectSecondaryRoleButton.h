// One role offered as a crew member's second role: its title, description and icon on a button.
// The member's current second role is shown but cannot be chosen again.
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}
class CrewRoleTypeData;
class TextSetter;
class TwoStateButton;

class SelectSecondaryRoleButton : public engine::Component {
public:
    using Callback = std::function<void(CrewRoleTypeData*)>;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Setup(CrewRoleTypeData& role, Callback onClickCallback, bool isSelected);
    void SetSelectedRole(const CrewRoleTypeData* role);
    CrewRoleTypeData* GetRole() const { return m_roleData; }

    engine::Handle<TextSetter> m_roleTitle;
    engine::Handle<TextSetter> m_roleDescription;
    engine::Handle<engine::Sprite> m_roleIcon;
    engine::Handle<TwoStateButton> m_selectButton;

private:
    CrewRoleTypeData* m_roleData = nullptr;
    Callback m_onClick;
    engine::SubscriptionId m_clickSubscription = 0;
};
