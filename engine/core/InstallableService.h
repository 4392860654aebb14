// A narrow interface that a lower subsystem asks and a higher one answers: the answer provided in
// the current runtime's service slot for as long as it runs, or the interface's own quiet default.
#pragma once

#include "engine/core/RuntimeServices.h"

namespace engine {

template <class Interface>
class InstallableService {
public:
    // The newest one provided in the current runtime, or the quiet default.
    static Interface& Get() {
        RuntimeServices* services = RuntimeServices::Current();
        Interface* provided = services ? services->Provided<Interface>() : nullptr;
        return provided ? *provided : QuietDefault();
    }
    // In the current runtime; withdrawing gives the slot back to the one provided before.
    static void Provide(Interface* answer) {
        if (RuntimeServices* services = RuntimeServices::Current()) services->Provide<Interface>(answer);
    }
    static void Withdraw(const Interface* answer) {
        if (RuntimeServices* services = RuntimeServices::Current()) services->Withdraw<Interface>(answer);
    }

private:
    // Stateless answers, the same for every runtime.
    static Interface& QuietDefault() {
        static Interface quiet;
        return quiet;
    }
};

}  // namespace engine
