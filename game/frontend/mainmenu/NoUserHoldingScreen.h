// The menu scene's first page: waits for the file storage, loads the system data (an old
// development build's file is told to the player first), then picks the last played game mode,
// dresses the scene and hands over to the main menu, all in the frame the data is ready.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/GenericSaveDataContainerBase.h"

namespace engine {
class GameObject;
}
class MainMenuSetUpEnvironment;
class UIScreen;

class NoUserHoldingScreen : public engine::Component {
public:
    enum class CurrentState : int32_t { WaitForSignIn = 0, Loading = 1, DLCPackLoad = 2, Loaded = 3, Error = 4 };
    using LoadError = GenericSaveDataContainerBase::LoadError;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    void DoLoadSequence();
    // What the holding screen does with a load's outcome (the state it moves to).
    void HandleLoadOutcome(LoadError outcome);
    void Transfer();
    void StartDLCPackLoad() { m_currentState = CurrentState::DLCPackLoad; }
    void DoXboxWait() {}
    CurrentState GetState() const { return m_currentState; }

    engine::Handle<UIScreen> m_screenToTransferTo;
    engine::Handle<UIScreen> m_screenToTransferToDemo;
    engine::Handle<engine::GameObject> m_buttonPressHierarchy;
    engine::Handle<engine::GameObject> m_logoHierarchy;
    engine::Handle<MainMenuSetUpEnvironment> m_mainMenuSetUp;

private:
    CurrentState m_currentState = CurrentState::WaitForSignIn;
};
