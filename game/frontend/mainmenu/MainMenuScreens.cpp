/*
 * Turns a page pointer into a request to the screen manager, which is addressed by the name of the
 * page's game object: that name is the key, so renaming the object changes what is asked for.
 */
#include "game/frontend/mainmenu/MainMenuScreens.h"

#include "engine/core/GameObject.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"

namespace main_menu_screens {

bool Show(const UIScreen* screen) {
    UIScreenManager* screens = UIScreenManager::Instance();
    if (!screen || !screens) return false;
    const std::string name = screen->GetGameObject().GetName();
    DebugLogWrapper::Log("[UI] Screen: " + name);
    screens->ShowScreen(name);
    return true;
}

}  // namespace main_menu_screens
