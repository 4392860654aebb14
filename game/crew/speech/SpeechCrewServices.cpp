/*
 * Looks up the active crew services afresh on each call.
 */
#include "game/crew/speech/SpeechCrewServices.h"

#include "engine/core/Runtime.h"

SpeechCrewServices* SpeechCrewServices::Find() { return engine::SceneSlot<SpeechCrewServices>::FindActive(); }
