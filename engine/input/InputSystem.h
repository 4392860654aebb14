// The engine's input for one runtime: pumps its source and builds the frame's snapshot at the
// start of every frame (on Runtime::OnBeforeUpdate), and keeps the cursor state the game asks for,
// which a windowing backend applies. The most recently created live system is the current one;
// the static Input facade reads it. Create it after its runtime and destroy it before.
// The gamepad-mapping layer binds controls by the content's "settings/gamepad.json" unless a
// mapping is given.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/input/InputFrameBuilder.h"
#include "engine/input/InputSnapshot.h"

namespace engine {

class InputSource;
class Runtime;

enum class CursorLockMode : int32_t { None = 0, Locked = 1, Confined = 2 };

class InputSystem {
public:
    explicit InputSystem(Runtime& runtime, InputSource* source = nullptr);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* TryCurrent();

    void SetSource(InputSource* source) { m_source = source; }
    InputSource* GetSource() const { return m_source; }
    InputFrameBuilder& GetBuilder() { return m_builder; }
    const InputSnapshot& GetSnapshot() const { return m_current; }

    // Pumps the source and builds the next snapshot; the runtime calls it once per frame.
    void BuildFrame();

    void SetGamepadMapping(const GamepadMapping* mapping);
    static constexpr const char* kGamepadMappingPath = "settings/gamepad.json";

    void SetCursorVisible(bool visible) { m_cursorVisible = visible; }
    bool IsCursorVisible() const { return m_cursorVisible; }
    void SetCursorLockMode(CursorLockMode mode) { m_cursorLock = mode; }
    CursorLockMode GetCursorLockMode() const { return m_cursorLock; }

    // Counted claims of the mouse by the pointer road: while any is held, the mouse is not turned
    // into a touch, so one press never reaches both roads.
    void ClaimMouseForPointerRoad();
    void ReleaseMouseForPointerRoad();
    int GetPointerRoadClaims() const { return m_pointerClaims; }

private:
    Runtime* m_runtime;
    uint64_t m_runtimeSerial;
    SubscriptionId m_subscription = 0;
    InputSystem* m_previousCurrent;
    InputSource* m_source;
    InputFrameBuilder m_builder;
    InputSnapshot m_current;
    InputSnapshot m_next;
    bool m_cursorVisible = true;
    CursorLockMode m_cursorLock = CursorLockMode::None;
    int m_pointerClaims = 0;
    bool m_explicitMapping = false;
    const void* m_mappingContent = nullptr;  // the content library the mapping was looked up in
};

}  // namespace engine
