// A character's hub of components. So far only the movement controller, which the character's
// trigger and warps reach.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterMovementController;

class CharacterAvatar : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    CharacterMovementController* GetMovementController() const;

    engine::Handle<CharacterMovementController> m_movementController;
};
