// A row of two-state buttons, each showing one panel: pressing a tab shows its panel and hides the
// others. Every enabling returns to the starting tab; locked tabs keep their buttons from being
// pressed (code may still show them).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class TwoStateButton;

class UITabSwitcher : public engine::Component {
public:
    struct Tab {
        engine::Handle<TwoStateButton> button;
        engine::Handle<engine::Transform> panel;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // An index outside the tabs hides every panel and highlights no button.
    void SwitchToTab(int32_t index);
    void UpdateTabInteractions();

    // Scene values, for code-built screens and tests (before enabling).
    void SetTabs(std::vector<Tab> tabs, int32_t startingIndex, std::vector<int32_t> lockedTabIndices = {}) {
        m_tabs = std::move(tabs);
        m_startingIndex = startingIndex;
        m_lockedTabIndices = std::move(lockedTabIndices);
    }

private:
    int32_t m_startingIndex = 0;
    std::vector<Tab> m_tabs;
    std::vector<int32_t> m_lockedTabIndices;

    // One per tab while enabled, 0 where the tab has no button.
    std::vector<engine::SubscriptionId> m_clickSubscriptions;
};
