// The enemy's home body, the environmental object of its area: when the bomb reaches it, it plays
// its destruction, then the queen opens and, later, opens the wormhole.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class ClipPlayer;
class Transform;
}  // namespace engine
class ReravidQueenController;

class Reravidia : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Vector3 GetBombTargetPosition() const;
    void DoDestroy();

    engine::Handle<engine::ClipPlayer> m_destroyReravidiaAnimation;
    std::string m_destroyReravidiaAnimationClip;
    float m_queenUnfurlDelay = 0.0f;
    engine::Handle<ReravidQueenController> m_reravidQueen;
    float m_queenActivateWormholeDelay = 0.0f;
    engine::Handle<engine::Transform> m_bombLandTarget;

private:
    engine::Routine Destroy();
};
