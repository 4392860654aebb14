// An object outside the ship (a jump gate, a probe) that works again once each of its module slots
// holds its module, repaired. Its animator shows the damage while any slot still waits.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/flight/hyperspace/RepairStateSource.h"

namespace engine {
class Animator;
}
class ExternalRepairableObjectModuleInteractive;
class ExternalRepairableObjectModuleSlot;

class ExternalRepairableObject : public engine::Component, public RepairStateSource {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Every slot occupied and repaired; an object without slots is repaired.
    bool IsFullyRepaired() const override;
    // The module the first waiting slot needs, in slot order; none when all are done.
    ExternalRepairableObjectModuleInteractive* GetNextPartToRepair() const;
    const std::vector<engine::Handle<ExternalRepairableObjectModuleSlot>>& GetRepairSlots() const {
        return m_moduleSlots;
    }
    // The object's name in the current language.
    std::u16string GetObjectName() const;

    std::vector<engine::Handle<ExternalRepairableObjectModuleSlot>> m_moduleSlots;
    std::string m_objectName;
    engine::Handle<engine::Animator> m_repairedAnimator;
    bool m_useRepairedAnimator = false;

private:
    bool m_currentlyFullyRepaired = false;
};
