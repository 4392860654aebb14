// A flash manager whose colour lights an away-team lighting object instead of renderers. The
// object is whatever component on the level takes a flash colour (FlashColourTarget).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

// What a lighting object implements to take a flash manager's colour.
class FlashColourTarget {
public:
    virtual ~FlashColourTarget() = default;
    virtual void SetFlashColor(const engine::Color& colour) = 0;
};

class FlashManagerAwayTeamLightingObject : public FlashManager {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetColor(const engine::Color& colour) override;

    // A component that is a FlashColourTarget; anything else takes nothing.
    engine::Handle<engine::Component> m_lightingObject;
};
