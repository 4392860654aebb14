#include "game/crew/speech/SpeechCrewServices.h"

#include "engine/core/Runtime.h"

SpeechCrewServices* SpeechCrewServices::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<SpeechCrewServices>() : nullptr;
}
