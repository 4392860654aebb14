// Tags enemies by itself, at most one a second, in the campaign's automatic tagging mode, or in
// the semi-automatic mode while someone sits fully seated at a comms station that is not hacked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveData.h"

class Station;
class TargetManager;

class AutomaticTagging : public engine::Component {
public:
    void Update() override;
    // One frame of `dt` seconds, in `mode`, with the comms station's state.
    void UpdateTagging(float dt, SaveData::TaggingMode mode, bool commsManned);
    // Tags the first enemy that takes a tag and has none yet (navigation destinations aside);
    // false when there is none.
    static bool TagFirstUntaggedEnemy(const TargetManager& targets);

    float m_timeSinceTagged = 0.0f;

private:
    static bool IsCommsManned();
};
