// A named audio parameter as the game sets it: a global one takes one value for the whole mix
// (the time scale, the fire on board), a voice one a value per object its sounds play on (an
// engine's speed). The getters of AudioNames keep one of these per name for the whole run.
#pragma once

#include <string>
#include <utility>

namespace engine {
class Object;
}

class AudioParameter {
public:
    enum class Scope { Global, Voice };

    // The parameter of that name, as the audio layer knows it by name alone.
    static AudioParameter Lookup(const char* name, Scope scope) { return AudioParameter(name, scope); }

    const std::string& GetName() const { return m_name; }
    Scope GetScope() const { return m_scope; }

    // A global parameter's value, for the current audio layer; nothing without one.
    void SetValue(float value) const;
    // A voice parameter's value on one object, for the current audio layer.
    void SetValue(const engine::Object* voice, float value) const;

private:
    AudioParameter(std::string name, Scope scope) : m_name(std::move(name)), m_scope(scope) {}

    std::string m_name;
    Scope m_scope;
};
