// Shows a screen's normal or alternate hierarchy by the player's alternate mouse option of the
// system data. Applies its whole state when enabled and only changes after. Without loaded system
// data the option reads as off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class ShowBasedOnControlAlt : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { Apply(true); }
    void Update() override { Apply(false); }

    void SetHierarchies(engine::GameObject* normal, engine::GameObject* alt);

private:
    void Apply(bool initial);

    engine::Handle<engine::GameObject> m_normalHierarchy;
    engine::Handle<engine::GameObject> m_altHierarchy;
    bool m_currentlyShowingNormal = false;
    bool m_currentlyShowingAlt = false;
};
