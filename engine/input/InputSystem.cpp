/*
 * Hooks into the runtime's pre-update event to turn a source's raw events into one snapshot per
 * frame. Live systems form a chain: each remembers the one that was current before it and puts it
 * back when destroyed.
 */
#include "engine/input/InputSystem.h"

#include <filesystem>
#include <utility>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSource.h"

namespace engine {
namespace {
InputSystem* s_current = nullptr;
}

InputSystem::InputSystem(Runtime& runtime, InputSource* source)
    : m_runtime(&runtime), m_runtimeSerial(runtime.GetSerial()), m_previousCurrent(s_current), m_source(source) {
    m_subscription = runtime.OnBeforeUpdate.Subscribe([this] { BuildFrame(); });
    s_current = this;
}

InputSystem::~InputSystem() {
    // The runtime may already be gone; only a live one with the same serial is ours.
    Runtime* current = Runtime::TryCurrent();
    // The serial is compared too, since a new runtime may sit at the old one's address.
    if (current == m_runtime && current->GetSerial() == m_runtimeSerial)
        current->OnBeforeUpdate.Unsubscribe(m_subscription);
    if (s_current == this) s_current = m_previousCurrent;
}

InputSystem* InputSystem::TryCurrent() { return s_current; }

// Even a null mapping counts as given and ends the lookup in the content.
void InputSystem::SetGamepadMapping(const GamepadMapping* mapping) {
    m_explicitMapping = true;
    m_builder.SetGamepadMapping(mapping);
}

void InputSystem::BuildFrame() {
    Runtime* current = Runtime::TryCurrent();
    // The library is compared with the last one seen, so the file is looked up once per library
    // and not every frame.
    if (ContentLibrary* content = current ? current->GetContent() : nullptr;
        !m_explicitMapping && content != m_mappingContent) {
        m_mappingContent = content;
        const bool shipped = content && std::filesystem::exists(content->GetRoot() / kGamepadMappingPath);
        m_builder.SetGamepadMapping(shipped ? content->Load<GamepadMapping>(kGamepadMappingPath) : nullptr);
    }
    if (m_source) m_source->Pump(m_builder);
    m_builder.SetMouseTouchSuppressed(m_pointerClaims > 0);
    // The builder compares against m_current while filling m_next, so the two are swapped only
    // afterwards.
    m_builder.Build(current ? current->GetTime().frameCount : m_current.frame + 1, m_current, m_next);
    std::swap(m_current, m_next);
}

void InputSystem::ClaimMouseForPointerRoad() { ++m_pointerClaims; }

void InputSystem::ReleaseMouseForPointerRoad() {
    // A release without a claim is ignored, keeping the count from going below zero.
    if (m_pointerClaims > 0) --m_pointerClaims;
}

}  // namespace engine
