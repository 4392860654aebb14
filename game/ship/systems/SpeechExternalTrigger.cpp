#include "game/ship/systems/SpeechExternalTrigger.h"

#include "engine/core/Runtime.h"

ShipSpeechTriggers* ShipSpeechTriggers::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<ShipSpeechTriggers>() : nullptr;
}
