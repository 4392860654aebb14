/*
 * Run switches between sniffing and plain walking on a random timer and eases m_currentWalkSpeed
 * between 0.25 and 1 to match. That value sets the movement controller's speed multipliers before
 * each step along the path. With m_shouldSniff off, the timer and the easing are skipped and fixed
 * multipliers are used.
 */
#include "game/crew/movement/CharacterInstructionWalkToLocationDogSniff.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/NavMeshArea.h"

CharacterInstructionWalkToLocationDogSniff::CharacterInstructionWalkToLocationDogSniff(
    CharacterAvatar* avatar, const engine::Vector3& navMeshLocation, NavMeshArea* targetNavMeshArea, bool doSoftWalk,
    bool shouldSniff)
    : CharacterInstructionBase(avatar),
      m_navMeshLocation(CharacterMovementController::SnapToGridSquare(navMeshLocation, targetNavMeshArea)),
      m_targetNavMeshArea(targetNavMeshArea),
      m_isSoft(doSoftWalk),
      m_shouldSniff(shouldSniff) {
    m_sniffTimer = engine::SharedRandom::Range(1.0f, 6.0f);
    // Roughly an even chance of starting in either mode; the speed below starts at that mode's end
    // value, so there is no ramp at first.
    m_isSniffing = engine::SharedRandom::Range(0.0f, 10.0f) > 5.0f;
    m_currentWalkSpeed = m_isSniffing ? 0.25f : 1.0f;
}

bool CharacterInstructionWalkToLocationDogSniff::DoesWalkExternal() const {
    const NavMeshArea* area = m_targetNavMeshArea.Get();
    return area && area->IsExternalToShip();
}

InstructionBaseRunResult CharacterInstructionWalkToLocationDogSniff::Run() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController::WalkPath& path =
        movement->GetWalkPath(m_navMeshLocation, m_targetNavMeshArea.Get(), m_cachedWalkPath);
    // Tested on every tick, before any speed is set.
    if (path.GetPathLength() < 5.0f) return InstructionBaseRunResult::IsFinished;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (m_shouldSniff) {
        m_sniffTimer -= dt;
        if (m_sniffTimer < 0.0f) {
            m_sniffTimer = engine::SharedRandom::Range(1.0f, 6.0f);
            // The first sniff sounds a quarter second after the switch, then every 2.5 to 3.5 s. A
            // dog that starts out sniffing has this at 0 and so sounds on its first tick with time
            // passing.
            m_timeUntilSniffAudio = 0.25f;
            m_isSniffing = !m_isSniffing;
        }
        if (m_isSniffing) {
            if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetIsSniffing();
            m_timeUntilSniffAudio -= dt;
            if (m_timeUntilSniffAudio < 0.0f) {
                // The dog's own voice is its object until it has one of its own.
                engine::Audio::PostEvent("DOG_SNIFF", &avatar->GetGameObject());
                m_timeUntilSniffAudio = engine::SharedRandom::Range(2.5f, 3.5f);
            }
            // The speed changes by 1 per second, so slowing from 1 to 0.25 takes 0.75 s, and so
            // does picking up again.
            m_currentWalkSpeed = std::max(0.25f, m_currentWalkSpeed - dt);
        } else {
            m_currentWalkSpeed = std::min(1.0f, m_currentWalkSpeed + dt);
        }
        const float w = m_currentWalkSpeed;
        // At w = 1 this gives 1.05 and 1.2; at w = 0.25 it gives 0.3375 and 0.75, so the second
        // multiplier drops less than the first. With w kept between 0.25 and 1 the clamp does not
        // come into play.
        movement->SetSpeedMultipliers(engine::Mathf::Clamp(0.95f * w + 0.1f, 0.0f, 2.0f),
                                      ((w - 1.0f) * 0.5f + 1.0f) * 1.2f, false);
    } else {
        // The same values as a sniffing dog at full speed, w = 1.
        movement->SetSpeedMultipliers(1.05f, 1.2f, false);
    }
    return movement->WalkTowardsWithThresholdIsFinished(&path, m_isSoft ? 0.1f : 0.2f, this, m_isSoft)
               ? InstructionBaseRunResult::IsFinished
               : InstructionBaseRunResult::IsStillRunning;
}
