// One module slot of an object outside the ship: the deposit the tractor beam puts a module into,
// and the module the slot needs (none: the slot needs nothing and counts as repaired).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ExternalRepairableObjectModuleInteractive;
class TractorBeamDeposit;
class TractorBeamDepositTaggableItem;

class ExternalRepairableObjectModuleSlot : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    // A slot ready for its module lets a ship orbiting its tagged deposit move into the alignment.
    void Update() override;

    // The slot now needs this module: its deposit accepts that module's grabbable only.
    void SetRepairRequired(ExternalRepairableObjectModuleInteractive* module);
    ExternalRepairableObjectModuleInteractive* GetModule() const;
    TractorBeamDeposit* GetDeposit() const;
    // No module needed, or the needed one sits in the deposit and is repaired.
    bool IsOccupiedAndRepaired() const;

    engine::Handle<TractorBeamDeposit> m_tractorBeamDeposit;
    engine::Handle<ExternalRepairableObjectModuleInteractive> m_requiresModule;
    engine::Handle<TractorBeamDepositTaggableItem> m_taggable;
};
