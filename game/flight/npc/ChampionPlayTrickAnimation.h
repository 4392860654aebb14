// A ship's aerobatic tricks: clips played on its animation player, one at a time. An ace plays
// one of its own at random; a ship holding a station beside the player ship asks for a given one.
// Switched off, it plays nothing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

class ChampionPlayTrickAnimation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // No trick is playing and tricks are not switched off.
    bool CanPlayTrick() const;
    // One of the ship's own tricks, chosen uniformly; false when none played.
    bool PlayTrick();
    // That clip; false when switched off or nothing could play it.
    bool ForceTrick(engine::AnimationClip* clip);

    std::vector<engine::AnimationClip*> m_trickAnimations;
    engine::Handle<engine::ClipPlayer> m_animation;
    bool m_dontPlay = false;
};
