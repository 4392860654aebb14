// A mission scene's answer to one of the narrow interfaces the ship and crew ask upward: provided
// in the runtime's slot while its component is enabled in the running mission, withdrawn when it
// goes (the scene ends), so tests and the menus keep the answer before it or the quiet default.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/InstallableService.h"

template <class Interface>
class MissionInstalledService : public engine::Component, public Interface {
public:
    void OnEnable() override { engine::InstallableService<Interface>::Provide(this); }
    void OnDisable() override { engine::InstallableService<Interface>::Withdraw(this); }
};
