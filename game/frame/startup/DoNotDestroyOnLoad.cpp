/*
 * Hands its object to the current runtime's DontDestroyOnLoad when the component awakes.
 */
#include "game/frame/startup/DoNotDestroyOnLoad.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DoNotDestroyOnLoad);

void DoNotDestroyOnLoad::Awake() { engine::Runtime::Current().DontDestroyOnLoad(&GetGameObject()); }
