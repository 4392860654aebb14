// Shows or hides a status bar (through its activator, so it animates) whenever this object is
// enabled: a screen that wants the bar and one that does not each carry their own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class StatusBarEnableDisable : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    engine::Handle<engine::GameObject> m_statusBar;
    bool m_enabled = true;
};
