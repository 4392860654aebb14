// A marker on the outpost (its reactor, a turret) that follows the outpost's main tag: taggable
// and tagged at once while the main tag holds and the shield allows it, cleared otherwise. The
// reactor's marker wants the shield down; the others want it not hacked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ReravidOutpost;
class TaggableItem;

class ReravidOutpostTaggableItem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    // The frame's comparison of the wanted state with the last one set.
    void Refresh();

    engine::Handle<TaggableItem> m_taggableItem;
    engine::Handle<TaggableItem> m_copyFromTag;
    engine::Handle<ReravidOutpost> m_outpost;
    bool m_isReactor = false;

    bool m_isTaggable = false;
};
