// Lets its bomb arm while enabled: mission scripting switches it on once the bomb may be used.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AntimatterBomb;

class AntimatterBombEnabler : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<AntimatterBomb> m_bomb;
};
