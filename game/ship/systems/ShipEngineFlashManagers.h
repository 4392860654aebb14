// The flash managers an engine model brings with it: the damage flash over its renderers and the
// outline its repair point lights. The nacelle the model is spawned under takes both over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class FlashManager;
class FlashManagerOutline;

class ShipEngineFlashManagers : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    FlashManager* GetDamageFlash() const;
    FlashManagerOutline* GetOutlineFlash() const;

    engine::Handle<FlashManager> m_damageFlash;
    engine::Handle<FlashManagerOutline> m_outlineFlash;
};
