// One mark of the briefing room's campaign progress bar: a locked, an available and a complete look.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class CampaignProgressMarker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Complete wins over available; neither shows the locked look (when there is one).
    void SetUp(bool available, bool complete);

    engine::Handle<engine::GameObject> m_lockedOptional;
    engine::Handle<engine::GameObject> m_available;
    engine::Handle<engine::GameObject> m_complete;
};
