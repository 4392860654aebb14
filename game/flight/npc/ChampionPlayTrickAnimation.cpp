/*
 * Starts trick clips on the ship's animation player. PlayTrick draws one from the ship's own list
 * and passes it to ForceTrick, which does the playing for both.
 */
#include "game/flight/npc/ChampionPlayTrickAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/AnimationClip.h"

VX_REGISTER_COMPONENT(ChampionPlayTrickAnimation);

void ChampionPlayTrickAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_trickAnimations", m_trickAnimations);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_dontPlay", m_dontPlay);
}

bool ChampionPlayTrickAnimation::CanPlayTrick() const {
    const engine::ClipPlayer* player = m_animation.Get();
    // Only this method looks at whether a clip is running; PlayTrick and ForceTrick do not, so a
    // caller that must not cut a trick short asks here first.
    return !m_dontPlay && player && !player->IsPlaying();
}

bool ChampionPlayTrickAnimation::PlayTrick() {
    // The empty list is refused before the draw, which needs at least one entry to index.
    if (m_dontPlay || m_trickAnimations.empty()) return false;
    const auto at = engine::SharedRandom::Range(0, static_cast<int32_t>(m_trickAnimations.size()));
    return ForceTrick(m_trickAnimations[at]);
}

bool ChampionPlayTrickAnimation::ForceTrick(engine::AnimationClip* clip) {
    engine::ClipPlayer* player = m_animation.Get();
    if (m_dontPlay || !player || !clip) return false;
    // Clips are asked for by name; one the player does not know yet joins its list.
    player->AddClip(clip);
    return player->Play(clip->GetName());
}
