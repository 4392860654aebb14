// A console's "controller disconnected" message, carried by scenes shared with console builds. No
// controller loss is reported on this platform, so the message is kept hidden every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class ControllerDisconnectMessageDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    engine::Handle<engine::GameObject> m_controllerDisconnectedMessage;
};
