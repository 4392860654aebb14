// The popup that offers a crew member the second roles its first role allows, a button each.
// Choosing one closes the popup; as it goes, the member takes the chosen role from scratch (a
// new role record at 0 experience, also in place of another second role). Closing it without a
// choice changes nothing. Either way the caller's callback runs once, when the popup has gone.
#pragma once

#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
}
namespace OstervaineCommon {
class UIPopUp;
}
class CrewMemberData;
class CrewRoleTypeData;
class LayoutGrid;
class ScrollableArea;
class SelectSecondaryRoleButton;

class EditSecondaryRolePopup : public engine::Component {
public:
    using Done = std::function<void()>;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Setup(CrewMemberData& cmd, Done onDone);
    void OnSelectRole(CrewRoleTypeData* role);
    const std::vector<engine::Handle<SelectSecondaryRoleButton>>& GetButtons() const { return m_buttons; }
    CrewRoleTypeData* GetSelectedRole() const { return m_selectedRole; }

    engine::Template* m_roleItemTemplate = nullptr;
    engine::Handle<ScrollableArea> m_scrollArea;
    engine::Handle<LayoutGrid> m_layout;

private:
    void Finish();

    Done m_onDone;
    CrewMemberData* m_crewMemberData = nullptr;
    CrewRoleTypeData* m_selectedRole = nullptr;
    std::vector<engine::Handle<SelectSecondaryRoleButton>> m_buttons;
    engine::Handle<OstervaineCommon::UIPopUp> m_popup;
    engine::SubscriptionId m_dismissedSubscription = 0;
    bool m_finished = false;
};
