/*
 * Finds the active speech listener through the engine's per-type scene slot.
 */
#include "game/ship/systems/SpeechExternalTrigger.h"

#include "engine/core/Runtime.h"

ShipSpeechTriggers* ShipSpeechTriggers::Find() { return engine::SceneSlot<ShipSpeechTriggers>::FindActive(); }
