// The pages of the pause menu popup, as the interface opens them (the front end's pause menu
// implements it on its popup's root). Also tells the pause menu apart from other popups.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class PauseMenuPages {
public:
    enum class Page : int32_t { Options = 0, Controls = 1, CrewDetails = 2, HowToPlay = 3 };

    virtual ~PauseMenuPages() = default;

    virtual void SetPage(Page page) = 0;
    // The how-to-play page the book opens at: the page with this jump reference (the current one
    // is kept when none has it).
    virtual void SetHowToPlayStartPage(const std::string& /*jumpRef*/) {}

    // The pause menu on this popup object, or nullptr when it is some other popup.
    static PauseMenuPages* On(const engine::GameObject& popupObject);
    // Queues the pause menu template; `onStart` runs on its menu as it starts to show. Nothing
    // while a pause menu already shows, so a second press cannot stack a second pause.
    static void Show(engine::Template& popupTemplate, std::function<void(PauseMenuPages&)> onStart = {});
    static bool IsShowing();
};
