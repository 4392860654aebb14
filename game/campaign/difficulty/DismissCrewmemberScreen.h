// The popup that asks which member of the larger crew's extra role leaves when the crew goes back
// to the classic size: up to three candidates, one panel each (panels without a candidate hide),
// OK only once one is picked.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CrewMemberData;
class TwoStateButton;
class UISelectable;

class DismissCrewmemberScreen : public engine::Component {
public:
    using OnSelect = std::function<void(CrewMemberData*)>;
    using OnCancel = std::function<void()>;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void SetUp(std::vector<CrewMemberData*> crewMembers, OnSelect onSelect, OnCancel onCancel);
    void Select(int32_t index);
    void Confirm();
    void Cancel();
    int32_t GetCurrentSelection() const { return m_currentSelection; }

    std::vector<engine::Handle<TwoStateButton>> m_crewPanels;
    engine::Handle<UISelectable> m_okButton;
    engine::Handle<UISelectable> m_cancelButton;

private:
    void Unsubscribe();

    OnSelect m_onSelect;
    OnCancel m_onCancel;
    std::vector<CrewMemberData*> m_crewMembers;
    int32_t m_currentSelection = -1;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_subscriptions;
};
