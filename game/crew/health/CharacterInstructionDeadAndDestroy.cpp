/*
 * Plays out a death on one timer that Run advances each frame: collapse, one pooled effect after
 * its delay, then removal of the character. Run never reports that it has finished; the
 * instruction ends with the character it destroys.
 */
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/frame/pools/PoolManager.h"

// Despite its name, m_showFXTimer holds the fixed delay and does not count; Run compares m_timer
// with it.
CharacterInstructionDeadAndDestroy::CharacterInstructionDeadAndDestroy(CharacterAvatar* characterAvatar,
                                                                       float destroyTime, bool preventCollapse,
                                                                       float deathFXDelay, PoolTemplate deathFX,
                                                                       int32_t deathFXOR,
                                                                       engine::Transform* effectReparentTransform)
    : CharacterInstructionBase(characterAvatar),
      m_destroyTime(destroyTime),
      m_preventCollapse(preventCollapse),
      m_effectReparentTransform(effectReparentTransform),
      m_deathFX(deathFX),
      m_deathFXOR(deathFXOR),
      m_showFXTimer(deathFXDelay) {}

// Also called when the runner is switched off, so neither the avatar nor a current runtime is
// taken for granted.
void CharacterInstructionDeadAndDestroy::DestroyCharacter() {
    CharacterAvatar* c = GetAvatar();
    engine::Runtime* rt = engine::Runtime::TryCurrent();
    if (c && rt) rt->Destroy(&c->GetGameObject());
}

InstructionBaseRunResult CharacterInstructionDeadAndDestroy::Run() {
    CharacterAvatar* c = GetAvatar();
    if (!c) return InstructionBaseRunResult::IsStillRunning;
    if (!m_preventCollapse)
        if (CharacterAnimation* a = c->GetAnimation()) a->SetCollapsed();
    m_timer += static_cast<float>(engine::Time::DeltaTime());
    if (m_timer > m_showFXTimer && m_deathFX.IsSet() && !m_hasDoneFX) {
        // Set before the pool is asked, so a missing pool or object is not tried again on later
        // frames.
        m_hasDoneFX = true;
        if (PoolManager* pools = PoolManager::Instance()) {
            if (engine::GameObject* fx = pools->GetFromPoolNoReparent(m_deathFX, m_deathFXOR)) {
                fx->GetTransform().SetParent(m_effectReparentTransform.Get(), true);
                // Placed after the parenting, so the effect stands where the character is,
                // whatever its parent.
                fx->GetTransform().SetPosition(c->GetTransform().GetPosition());
                fx->GetTransform().SetRotation(c->GetTransform().GetRotation());
            }
        }
    }
    // Comes after the effect: if one long frame passes both times, the effect still appears, and
    // the character's position is read before its removal.
    if (m_timer > m_destroyTime) DestroyCharacter();
    return InstructionBaseRunResult::IsStillRunning;
}
