// A highlight on the first downloadable campaign's selector while no slot of that campaign has a
// save yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class PrandolithSheen : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Handle<engine::GameObject> m_sheen;
};
