// The livery editor's undo history: whole pixel arrays, newest first. A history of size N keeps at
// most N - 1 states (the oldest goes as soon as the list reaches N).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "game/campaign/upgrades/livery/CustomLiveryPixels.h"

class CustomLiveryUndoSystem {
public:
    CustomLiveryUndoSystem(int32_t textureWidth, int32_t textureHeight, int32_t historySize);
    // Ignored unless it holds width x height colours.
    void PushState(custom_livery::Pixels pixels);
    // The newest state, removed; none when the history is empty.
    std::optional<custom_livery::Pixels> PopState();
    int32_t UndoMovesAvailable() const { return static_cast<int32_t>(m_states.size()); }

private:
    size_t m_size = 0;
    int32_t m_historySize = 0;
    std::deque<custom_livery::Pixels> m_states;
};
