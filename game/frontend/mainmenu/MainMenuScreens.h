// Showing a page of the menu scene through its screen manager, logged as the scene's links log it.
#pragma once

class UIScreen;

namespace main_menu_screens {
// False when there is no page or no screen manager.
bool Show(const UIScreen* screen);
}  // namespace main_menu_screens
