// An audio parameter that falls back by itself after a refresh; the engine sound refreshes one
// when the engine's output changes sharply. The presentation implements it.
#pragma once

#include "engine/core/Component.h"

class IDecayingAudioParameter : public engine::Component {
public:
    virtual void Refresh() = 0;
};
