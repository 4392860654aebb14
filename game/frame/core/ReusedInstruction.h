// One instruction object that its owner queues over and over (an attack every second or so).
// Once the runner has let go of the last one, the next is made afresh in the same storage: the
// old one is destroyed (so whatever it subscribed to is dropped) and a new one constructed in its
// place, so each use starts from the constructed state and queuing it allocates nothing.
#pragma once

#include <memory>
#include <new>
#include <utility>

#include "game/frame/core/InstructionMemory.h"

template <class T>
class ReusedInstruction {
public:
    ReusedInstruction() = default;
    // A copy (a component or instruction copied whole) starts with nothing to reuse: sharing the
    // object would make both holders make new ones anyway.
    ReusedInstruction(const ReusedInstruction&) {}
    ReusedInstruction& operator=(const ReusedInstruction&) { return *this; }

    template <class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        // Only this holder owns it: the runner has finished with it or dropped it.
        if (m_instruction && m_instruction.use_count() == 1)
            Remake(m_instruction.get(), std::forward<Args>(args)...);
        else
            m_instruction = MakeInstruction<T>(std::forward<Args>(args)...);
        return m_instruction;
    }

private:
    // noexcept: a constructor that threw here would leave the shared owner a destroyed object,
    // so it ends the program instead.
    template <class... Args>
    static void Remake(T* storage, Args&&... args) noexcept {
        storage->~T();
        ::new (static_cast<void*>(storage)) T(std::forward<Args>(args)...);
    }

    std::shared_ptr<T> m_instruction;
};
