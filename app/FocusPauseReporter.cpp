/*
 * Sends a pause or a resume only when the focus differs from the frame before, and m_paused makes
 * the two strictly alternate after the opening resume.
 */
#include "app/FocusPauseReporter.h"

#include "engine/core/Runtime.h"

void FocusPauseReporter::Update(engine::Runtime& runtime, bool hasFocus) {
    if (!m_started) {
        m_started = true;
        m_hadFocus = hasFocus;
        runtime.SendApplicationPause(false);
        return;
    }
    if (hasFocus == m_hadFocus) return;
    m_hadFocus = hasFocus;
    if (!hasFocus && !m_paused) {
        m_paused = true;
        runtime.SendApplicationPause(true);
    } else if (hasFocus && m_paused) {
        m_paused = false;
        runtime.SendApplicationPause(false);
    }
}
