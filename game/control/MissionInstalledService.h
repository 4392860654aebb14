// A mission scene's answer to one of the narrow interfaces the ship and crew ask upward: installed
// while its component is enabled in the running mission, withdrawn when it goes (the scene ends),
// so tests and the menus keep the interface's quiet default.
#pragma once

#include "engine/core/Component.h"

template <class Interface>
class MissionInstalledService : public engine::Component, public Interface {
public:
    void OnEnable() override {
        if (&Interface::Get() == this) return;
        Interface* previous = Interface::Install(this);
        // Another mission's answer dies with its scene, so only an answer that is no scene object
        // (a test's) is given back later.
        m_previous = dynamic_cast<engine::Component*>(previous) ? nullptr : previous;
    }
    void OnDisable() override {
        // A later mission that took over keeps its own.
        if (&Interface::Get() == this) Interface::Install(m_previous);
        m_previous = nullptr;
    }

private:
    Interface* m_previous = nullptr;
};
