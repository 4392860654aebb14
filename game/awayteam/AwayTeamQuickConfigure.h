// Named switches an author flips to try a level's layouts: each turns one set of objects on and
// another off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class AwayTeamQuickConfigure : public engine::Component {
public:
    struct ToggleableOption {
        void VisitFields(engine::FieldVisitor& v);
        std::string m_name;
        std::vector<engine::Handle<engine::GameObject>> m_toEnable;
        std::vector<engine::Handle<engine::GameObject>> m_toDisable;
        bool m_currentlyToggled = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    // Flips the option; its objects to enable follow it, those to disable the opposite.
    void SetToggle(int index);
    const std::vector<ToggleableOption>& GetToggles() const { return m_options; }

    std::vector<ToggleableOption> m_options;
};
