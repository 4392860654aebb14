// The engineer station's hold-down self-destruct: the reactor goes critical, the seated engineer
// announces it and listeners hear of it.
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/core/Handle.h"

class ShipSystemHealthReactor;

class EngineerStationSelfDestruct {
public:
    void InitiateSelfDestructSequence();

    engine::Handle<ShipSystemHealthReactor> m_reactorHealth;
    std::function<void()> m_saySelfDestructInitiated;
    engine::Event<> OnSelfDestructActivated;
};
