// Whether a character's gear includes a defibrillator: its holster item, when that is one. A
// reviver with it works twice as fast and gives back more health.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterAvatar;
class CrewEquipmentHolsterItemDefibrillator;

class CharacterDefibrillatorPack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { LookUpGear(); }

    // Reads the character's holster item from its crew record.
    void LookUpGear();
    bool HasDefibrilator() const { return m_hasDefibrilator; }
    // The pack of the character, when it has one that holds a defibrillator.
    static bool HasDefibrilator(const CharacterAvatar& character);

    engine::Handle<CharacterAvatar> m_avatar;
    const CrewEquipmentHolsterItemDefibrillator* m_details = nullptr;
    bool m_hasDefibrilator = false;
};
