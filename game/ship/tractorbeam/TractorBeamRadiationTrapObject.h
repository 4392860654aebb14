// A booby-trapped crate that, once it has counted down aboard, opens and shows the radiation
// source inside the ship; nothing further follows.
#pragma once

#include "game/ship/tractorbeam/TractorBeamTrapObject.h"

class TractorBeamRadiationTrapObject : public TractorBeamTrapObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Handle<engine::GameObject> m_radiationHierarchy;

protected:
    void OnOpened() override;
};
