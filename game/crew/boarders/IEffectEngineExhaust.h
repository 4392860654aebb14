// What the jetpack instructions drive of an exhaust effect: its target amount, from 0 (off) to 1
// (full burn). The presentation's exhaust controller implements it, so the crew never sees it.
#pragma once

#include "engine/core/Component.h"

class IEffectEngineExhaust : public engine::Component {
public:
    virtual void SetAmount(float amount) = 0;
};
