// Shows an object exactly while a taggable item is fully tagged.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class GameObject;
}
class TaggableItem;

class SetEnabledWhenTagged : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    // The hierarchy keeps its last state while this is disabled, and tag changes go unnoticed
    // until ticks resume.
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;

    engine::Handle<TaggableItem> m_taggableItem;
    engine::Handle<engine::GameObject> m_hierarchy;
    // Starting at false hides the hierarchy on the first enable, until a tick finds the tag
    // complete.
    bool m_tagged = false;
};
