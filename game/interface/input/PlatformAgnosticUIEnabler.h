// Names interface objects meant to be switched per platform; nothing switches them while the game
// runs, so it only carries the list for the content that sets it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlatformAgnosticUIEnabler : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::vector<engine::Handle<engine::GameObject>> m_objectsToTurnOnOff;
};
