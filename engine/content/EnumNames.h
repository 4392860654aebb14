// The primary declaration of the enum-names trait; light, so an enum's own header can specialise it.
#pragma once

namespace engine {

// Names of an enum's values, for content that spells them out. Specialise in the enum's own header
// (never in a source file: a unit reading the field without the names would read numbers only, and
// the linker may keep that reader):
//   template <> struct EnumNames<MyEnum> { static constexpr std::array<const char*, N> names{...}; };
// where names[i] is the name of the value i.
template <class E>
struct EnumNames;

}  // namespace engine
