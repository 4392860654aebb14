// A target the mission's hint arrows can point at by name: while enabled in a mission it is
// registered with the hint-arrow manager under its name (the last registration of a name wins).
// At the home base it does nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/navigation/NamedPointable.h"

class HintArrowNamedPointable : public engine::Component, public NamedPointable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetName(const std::string& name) override;
    const std::string& GetName() const { return m_name; }
    bool IsRegistered() const { return m_isRegistered; }

    std::string m_name;
    // What the arrow points at: often this object or a child; this object when unset.
    engine::Handle<engine::GameObject> m_target;

private:
    engine::GameObject* Target();

    bool m_isRegistered = false;
};
