// Walks a character to a square of the tactical grid near a transform: the square under it, or,
// to take up a position that sees it, the free square nearest the character among those with a
// line of sight to that square. Walks on the character's own mesh and eases to a stop.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

namespace engine {
class Transform;
}

class CharacterInstructionWalkToTransform : public CharacterInstructionBase {
public:
    enum class Mode : int32_t { ToVisibleGridSquare = 0, ToNearestGridSquare = 1 };

    static constexpr float c_threshold = 0.5f;

    CharacterInstructionWalkToTransform(CharacterAvatar* avatar, engine::Transform* t, Mode m);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;

    // Where this tick's walk heads (nav-mesh space).
    engine::Vector3 GetWalkTarget() const;
    Mode GetMode() const { return m_walkMode; }

private:
    engine::Handle<engine::Transform> m_targetTransform;
    Mode m_walkMode = Mode::ToNearestGridSquare;
    CharacterMovementController::WalkPath m_cachedWalkPath;
};
