// A marker on the mothership (its engine core, say) that follows the ship's main tag: taggable and
// tagged at once while the main tag holds (and, when asked, only once no shield generator stands),
// untaggable and cleared otherwise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnemyMothership;
class TaggableItem;

class MothershipTaggableItem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    // The frame's comparison of the wanted state with the last one set.
    void Refresh();

    engine::Handle<TaggableItem> m_taggableItem;
    bool m_onlyTaggableAfterGeneratorsDestroyed = false;
    engine::Handle<EnemyMothership> m_mothership;
    engine::Handle<TaggableItem> m_copyTagStatus;

    bool m_setTaggable = false;
};
