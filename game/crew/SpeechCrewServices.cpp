/*
 * Finds the active speech services through their scene slot.
 */
#include "game/crew/SpeechCrewServices.h"

#include "engine/core/Runtime.h"

SpeechCrewServices* SpeechCrewServices::Find() { return engine::SceneSlot<SpeechCrewServices>::FindActive(); }
