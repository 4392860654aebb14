/*
 * Registers the component and defines its vector sum by value and by pointer.
 */
#include "game/frame/debug/VectorTesting.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(VectorTesting);

engine::Vector3 VectorTesting::AddVectors(engine::Vector3 a, engine::Vector3 b) { return a + b; }

// Both pointers are dereferenced unchecked, so neither may be null.
engine::Vector3 VectorTesting::AddVectors(const engine::Vector3* a, const engine::Vector3* b) { return *a + *b; }
