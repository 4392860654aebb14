// A marker on a frigate (its engine core, say) that follows the frigate's main tag: taggable and
// tagged at once while the main tag holds (and, when asked, only once every shield generator is
// down), untaggable and cleared otherwise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ReravidFrigate;
class TaggableItem;

class ReravidFrigateTaggableObject : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    // The frame's comparison of the wanted state with the last one set.
    void Refresh();

    engine::Handle<TaggableItem> m_taggableItem;
    engine::Handle<TaggableItem> m_copyFromTag;
    engine::Handle<ReravidFrigate> m_frigate;
    bool m_tagAfterShieldsDestroyed = false;

    bool m_isTaggable = false;
};
