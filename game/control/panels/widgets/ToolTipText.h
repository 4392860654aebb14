// A tooltip line showing the text of the hovered control, else its default. Under a controller
// the first hovers after the panel opens wait out a short delay, so moving the cursor onto the
// panel does not flash tooltips.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/Event.h"
#include "engine/core/Handle.h"

class TextSetter;
class UISelectable;

class ToolTipText : public engine::Component {
public:
    struct ToolTipLink {
        void VisitFields(engine::FieldVisitor& v);
        std::string m_toolTip;  // language key
        engine::Handle<UISelectable> m_selectable;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

    void ShowTooltip(const ToolTipLink* link);
    void HideTooltip(const ToolTipLink* link);
    // Advances the controller delay by `dt` seconds (the frame's update does it with the frame time).
    void Step(float dt, bool underController);
    const ToolTipLink* GetCurrent() const { return m_current; }

    engine::Handle<TextSetter> m_textSetter;
    std::vector<ToolTipLink> m_tooltips;
    std::string m_defaultText;

private:
    static bool IsControllerStack();
    void ShowText(const std::string& key);

    // One handler pair per link, kept so that they can unsubscribe.
    struct Binding {
        engine::Handle<UISelectable> selectable;
        engine::SubscriptionId begin = 0;
        engine::SubscriptionId end = 0;
    };
    std::vector<Binding> m_bindings;
    const ToolTipLink* m_current = nullptr;
    float m_countdown = 0.0f;
    const ToolTipLink* m_showAfterCountdown = nullptr;
};
