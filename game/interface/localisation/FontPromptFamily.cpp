/*
 * Holds one process-wide family and stores a new value before raising the event, so handlers that
 * call Get see it.
 */
#include "game/interface/localisation/FontPromptFamily.h"

namespace {
int s_family = 0;
}

int FontPromptFamily::Get() { return s_family; }

void FontPromptFamily::Set(int controllerMapSpriteType) {
    if (controllerMapSpriteType == s_family) return;
    s_family = controllerMapSpriteType;
    OnChanged().Invoke();
}

engine::Event<>& FontPromptFamily::OnChanged() {
    static engine::Event<> event;
    return event;
}
