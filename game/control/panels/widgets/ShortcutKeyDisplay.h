// A hint over an interactive item showing its keyboard or gamepad shortcut, while the selected
// crew member is hurt and the item offers that member something (a medical bay, a medkit).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class InteractiveItem;
class SetActiveWrapper;
class TrackUIElementToWorldObject;

class ShortcutKeyDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    engine::Handle<InteractiveItem> m_interactiveItem;
    engine::Handle<SetActiveWrapper> m_enableNode;
    engine::Handle<SetActiveWrapper> m_gamepadHierarchy;
    engine::Handle<SetActiveWrapper> m_pcHierarchy;
    engine::Handle<TrackUIElementToWorldObject> m_tracker;
};
