#include "game/interface/screens/PauseMenuPages.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

PauseMenuPages* PauseMenuPages::On(const engine::GameObject& popupObject) {
    return popupObject.GetComponent<PauseMenuPages>();
}
