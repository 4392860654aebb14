// A button naming one skill: its title while the skill is unlocked, the level it unlocks at (and
// a lock) while it is not. Only an unlocked skill's button can be pressed; the press hands the
// button to the caller.
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class CrewSkillAbilityBool;
class TwoStateButton;

class SkillInformationButton : public engine::Component {
public:
    static constexpr const char* c_lockedKey = "role_skill_level_unlocks_x";
    using Callback = std::function<void(SkillInformationButton*)>;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Setup(const CrewSkillAbilityBool& skill, bool isUnlocked, Callback selectCallback);
    void SetSelected(bool selected);
    const CrewSkillAbilityBool* GetSkill() const { return m_skill; }

    engine::Handle<TwoStateButton> m_button;
    engine::Handle<engine::GameObject> m_icon;

private:
    const CrewSkillAbilityBool* m_skill = nullptr;
    Callback m_selectCallback;
    engine::SubscriptionId m_clickSubscription = 0;
};
