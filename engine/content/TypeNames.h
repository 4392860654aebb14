// Run-time type questions the content code asks with only a std::type_info in hand: the name
// content uses for a type (for error lines), and whether an object is of a type or derives from it.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

class Object;

namespace TypeNames {

// The registered component or asset name, else the demangled C++ name.
std::string Of(const std::type_info& type);
// The same for a mangled name as std::type_info::name() gives it.
std::string OfMangled(const char* mangledName);
// Whether `object`'s dynamic type is `type` or publicly derives from it.
bool IsInstanceOf(const Object& object, const std::type_info& type);

}  // namespace TypeNames
}  // namespace engine
