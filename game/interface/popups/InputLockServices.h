// What frame code (popups and their lock controllers) needs of the interface layer's input
// switches: counted requests that switch whole input layers and single colliders off and on. The
// interface layer's InputLayerInterface implements it; frame code finds it among the loaded
// objects.
#pragma once

#include <string>

namespace engine {
class Collider;
}

class InputLockServices {
public:
    virtual ~InputLockServices() = default;

    // The interface layer's switches among the loaded objects, or nullptr.
    static InputLockServices* Find();

    virtual void DisableLayerInput(const std::string& layerId) = 0;
    virtual void EnableLayerInput(const std::string& layerId) = 0;
    virtual void DisableCollider(engine::Collider& collider, bool debug) = 0;
    virtual void EnableCollider(engine::Collider& collider, bool debug) = 0;
};
