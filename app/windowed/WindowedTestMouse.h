// For window tests: a left mouse button pressed or released at a point of the screen (engine
// coordinates, y up), pushed into SDL's queue as the window would receive it, with the motion to
// that point first.
#pragma once

#include <SDL.h>

#include "app/WindowedGame.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"
#include "engine/window/Window.h"

inline bool PushLeftMouseButton(WindowedGame& game, engine::Vector2 at, bool down) {
    const engine::Vector2Int window = game.GetWindow().GetWindowSize();
    const engine::Vector2Int screen = engine::Screen::GetSize();
    const int wx = static_cast<int>(at.x * static_cast<float>(window.x) / static_cast<float>(screen.x));
    const int wy = static_cast<int>((static_cast<float>(screen.y) - at.y) * static_cast<float>(window.y) /
                                    static_cast<float>(screen.y));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = game.GetWindow().GetId();
    move.motion.x = wx;
    move.motion.y = wy;
    SDL_Event click{};
    click.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    click.button.windowID = game.GetWindow().GetId();
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    click.button.x = wx;
    click.button.y = wy;
    return SDL_PushEvent(&move) == 1 && SDL_PushEvent(&click) == 1;
}

// Wheel notches (positive: away from the player) with the pointer at a point of the screen, as a
// mouse's wheel reaches the window.
inline bool PushWheel(WindowedGame& game, engine::Vector2 at, int notches) {
    const engine::Vector2Int window = game.GetWindow().GetWindowSize();
    const engine::Vector2Int screen = engine::Screen::GetSize();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = game.GetWindow().GetId();
    move.motion.x = static_cast<int>(at.x * static_cast<float>(window.x) / static_cast<float>(screen.x));
    move.motion.y = static_cast<int>((static_cast<float>(screen.y) - at.y) * static_cast<float>(window.y) /
                                     static_cast<float>(screen.y));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = game.GetWindow().GetId();
    wheel.wheel.y = notches;
    wheel.wheel.preciseY = static_cast<float>(notches);
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return SDL_PushEvent(&move) == 1 && SDL_PushEvent(&wheel) == 1;
}
