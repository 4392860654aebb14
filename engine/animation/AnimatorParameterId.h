// A parameter's name worked out once (kept by a caller that writes it every frame), so that a
// write finds the parameter without hashing the name into a table again. Valid for any animator
// and machine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class AnimatorParameterId {
public:
    explicit AnimatorParameterId(std::string name);
    const std::string& GetName() const { return m_name; }
    uint32_t GetHash() const { return m_hash; }
    static uint32_t Hash(std::string_view name);

private:
    std::string m_name;
    uint32_t m_hash = 0;
};

}  // namespace engine
