// What embarking a character asks of the layers above the crew: the staged scene's feature-block
// mask, control block, hidden interface, the security camera view locked on camera 4, and the ship
// camera back to the interior afterwards. Quiet by default (headless tests, missions without it).
#pragma once

#include "engine/core/InstallableService.h"

namespace engine {
class Transform;
}

class CharacterEmbarkServices : public engine::InstallableService<CharacterEmbarkServices> {
public:
    virtual ~CharacterEmbarkServices() = default;
    // true adds one of each request, false removes one of each; always paired by the caller.
    virtual void SetEmbarkStaging(bool staged) {}
    // Puts the ship camera back on the interior view.
    virtual void SetInteriorCamera() {}
    // The landing place the ship is landed at (where disembarking passengers go), or nullptr.
    virtual engine::Transform* GetLandedAtStation() const { return nullptr; }
};
