#include "game/interface/popups/InputLockServices.h"

#include "engine/core/Runtime.h"

InputLockServices* InputLockServices::Find() { return engine::SceneSlot<InputLockServices>::FindActive(); }
