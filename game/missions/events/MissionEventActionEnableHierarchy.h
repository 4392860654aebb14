// The mission event actions that show and hide parts of the mission's hierarchy and set animator
// parameters. The enabling action hides its target at creation, so what it shows starts hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
// Forward declarations are enough because this header only names these types as handle arguments;
// the .cpp includes the full classes to call them.
class Animator;
class GameObject;
}  // namespace engine

// Use it only where the target may be hidden from the start: Awake switches it off even if the
// event never fires.
class MissionEventActionEnableHierarchy : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<engine::GameObject> m_hierarchyToEnable;
};

class MissionEventActionDisableHierarchy : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<engine::GameObject> m_hierarchyToDisable;
};

class MissionEventActionSetHierarchiesActive : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<engine::Handle<engine::GameObject>> m_hierarchies;
    // One value for all the listed objects: true shows them, and the default false hides them.
    bool m_setActive = false;
};

class MissionEventActionSetAnimatorParameters : public MissionEventAction {
public:
    // A value loaded inside the action's list, not a component, so its VisitFields overrides
    // nothing and it has no registration of its own.
    struct BoolParameter {
        std::string m_parameterName;
        bool m_parameterValue = false;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<engine::Animator> m_animator;
    std::vector<BoolParameter> m_boolParameters;
};
