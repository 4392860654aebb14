// A marker on a sector map that answers the pointer: hovering it raises OnThisHovered so the map
// can highlight it and tell the screen which area is pointed at. The current area's marker shows
// so.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class AreaData;
class UISelectable;

class InMissionMapSectorButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetCurrentArea(bool current);
    bool IsCurrentArea() const { return m_isCurrentArea; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_isHighlighted; }
    UISelectable* GetSelectable() const;
    // What a hover over its selectable does; also for tests and scripted input.
    void Hovered() { OnThisHovered.Invoke(this); }

    AreaData* m_area = nullptr;
    engine::Handle<engine::GameObject> m_highlightedHierarchy;
    engine::Handle<engine::GameObject> m_currentAreaHierarchy;

    engine::Event<InMissionMapSectorButton*> OnThisHovered;

private:
    bool m_isCurrentArea = false;
    bool m_isHighlighted = false;
    engine::Handle<UISelectable> m_subscribedTo;
    engine::SubscriptionId m_hoverSubscription = 0;
};
