// The pages of the pause menu popup, as the interface opens them (the front end's pause menu
// implements it on its popup's root). Also tells the pause menu apart from other popups.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

class PauseMenuPages {
public:
    enum class Page : int32_t { Options = 0, Controls = 1, CrewDetails = 2, HowToPlay = 3 };

    virtual ~PauseMenuPages() = default;

    virtual void SetPage(Page page) = 0;

    // The pause menu on this popup object, or nullptr when it is some other popup.
    static PauseMenuPages* On(const engine::GameObject& popupObject);
};
