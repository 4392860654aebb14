// A lit floor plate: pressed while anybody counted stands on it (one on signal when the first steps
// on, one off when the last steps off), sunk while pressed, its centre and frame lit by its state.
// Made non-functional, it lets go (an off if it was pressed) and ignores who stands on it until it
// works again, when those still on it press it at once.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/doors/CharacterTriggerable.h"

class AwayTeamLightingObject;

class AwayTeamPressurePlate : public CharacterTriggerable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void TriggerWithCharacter(CharacterAvatar* character) override { AddToTrigger(character); }
    void UntriggerWithCharacter(CharacterAvatar* character) override { RemoveFromTrigger(character); }
    void AddToTrigger(CharacterAvatar* character);
    void RemoveFromTrigger(CharacterAvatar* character);
    void SetIsFunctional(bool functional);
    void SetState(bool pressed);
    bool IsPressed() const { return m_isPressed; }
    bool IsFunctional() const { return m_isFunctional; }
    size_t GetCharacterCount() const { return m_characters.size(); }

    AwayTeamMechanismList m_connectedMechanisms;
    bool m_playerControlledOnly = false;
    bool m_setFunctionalInitially = true;
    engine::Handle<AwayTeamLightingObject> m_lightingObjectPlate;
    engine::Handle<AwayTeamLightingObject> m_lightingObjectFrame;
    engine::Color m_framePoweredOnColor{0.2f, 0.8f, 1.0f, 1.0f};
    engine::Color m_framePoweredOffColor{0.1f, 0.1f, 0.1f, 1.0f};
    engine::Color m_centrePressedColor{0.2f, 1.0f, 0.3f, 1.0f};
    engine::Color m_centreNotPressedColorPowerOn{1.0f, 0.6f, 0.1f, 1.0f};
    engine::Color m_centreNotPressedColorPowerOff{0.1f, 0.1f, 0.1f, 1.0f};
    engine::Vector3 m_platePositionNormal{0.0f, 0.1f, 0.0f};
    engine::Vector3 m_platePositionPressed{0.0f, 0.05f, 0.0f};
    engine::Handle<engine::Transform> m_plateMovementPosition;

private:
    bool Counts(const CharacterAvatar* character) const;

    bool m_isPressed = false;
    std::vector<engine::Handle<CharacterAvatar>> m_characters;
    bool m_isFunctional = false;
};
