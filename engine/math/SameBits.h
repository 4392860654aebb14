// Bit-for-bit equality of plain float values. Unlike ==, it tells 0 from -0 and finds a NaN equal
// to itself, so a value that compares equal here may be skipped as a write without any reader
// seeing a difference.
#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

template <class T>
bool SameBits(const T& a, const T& b) {
    // Floats only, no padding: every byte compared is part of the value.
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0, "plain float values only");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
