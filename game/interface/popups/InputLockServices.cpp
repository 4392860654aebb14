/*
 * Looks the switches up afresh on each call, answering nullptr when no runtime is current.
 */
#include "game/interface/popups/InputLockServices.h"

#include "engine/core/Runtime.h"

InputLockServices* InputLockServices::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<InputLockServices>() : nullptr;
}
