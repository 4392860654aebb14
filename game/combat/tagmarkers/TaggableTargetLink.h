// Keeps a ship's target record and its player tag in step: the player's tag (or its loss) makes
// the ship a target for the guns or stops it being one; a ship tagged by the automatic tagging
// shows as tagged on its marker, and one whose record loses its tag (it turned stealthy) loses
// the marker's tag as well.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TaggableItem;
class TargetIdentifier;

class TaggableTargetLink : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void Sync();

    engine::Handle<TaggableItem> m_taggableItem;
    engine::Handle<TargetIdentifier> m_targetIdentifier;

private:
    bool m_lastItemTagged = false;
};
