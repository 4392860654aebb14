// A narrow interface that a lower subsystem asks and a higher one answers: the answer installed
// for as long as it runs, or the interface's own quiet default.
#pragma once

namespace engine {

template <class Interface>
class InstallableService {
public:
    // The one installed, or the quiet default.
    static Interface& Get() { return s_installed ? *s_installed : QuietDefault(); }
    // Answers the one it replaces (nullptr for the default).
    static Interface* Install(Interface* services) {
        Interface* previous = s_installed;
        s_installed = services;
        return previous;
    }

private:
    static Interface& QuietDefault() {
        static Interface quiet;
        return quiet;
    }
    inline static Interface* s_installed = nullptr;
};

}  // namespace engine
