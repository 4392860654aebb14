// What a grenade does when its fuse runs out.
#pragma once

#include "engine/core/Component.h"
#include "game/frame/core/DamageInformation.h"

class IOnBoardGrenadeDetonation : public engine::Component {
public:
    virtual void Detonate(DamageTeam team) = 0;
};
