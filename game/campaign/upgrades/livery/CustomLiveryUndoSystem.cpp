/*
 * Keeps whole-image snapshots in a deque that is pushed and popped at the front, so undo steps
 * back from the newest.
 */
#include "game/campaign/upgrades/livery/CustomLiveryUndoSystem.h"

#include <algorithm>

CustomLiveryUndoSystem::CustomLiveryUndoSystem(int32_t textureWidth, int32_t textureHeight, int32_t historySize)
    : m_size(static_cast<size_t>(std::max(0, textureWidth)) * std::max(0, textureHeight)), m_historySize(historySize) {}

void CustomLiveryUndoSystem::PushState(custom_livery::Pixels pixels) {
    if (pixels.size() != m_size) return;
    m_states.push_front(std::move(pixels));
    // With a history size of 3, the third push drops the oldest state and leaves two.
    if (static_cast<int32_t>(m_states.size()) >= m_historySize) m_states.pop_back();
}

std::optional<custom_livery::Pixels> CustomLiveryUndoSystem::PopState() {
    if (m_states.empty()) return std::nullopt;
    custom_livery::Pixels front = std::move(m_states.front());
    m_states.pop_front();
    return front;
}
