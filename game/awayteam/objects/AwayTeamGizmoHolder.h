// A rack of an away level that works as a switch: filled in every slot it switches its mechanisms
// on, and emptied of any one it switches them off.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamLightingObject;
class CarryableItem;
class EquipmentRack;

class AwayTeamGizmoHolder : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    bool IsOn() const { return m_isOn; }

    engine::Handle<AwayTeamMechanism> m_builtInMechanisms;
    AwayTeamMechanismList m_connectedMechanisms;
    engine::Handle<EquipmentRack> m_rack;
    engine::Handle<CarryableItem> m_initialItemOptional;
    engine::Handle<AwayTeamLightingObject> m_lightingObject;

private:
    bool m_isOn = false;
};
