// Two-dimensional gradient noise with values in 0..1: smooth, repeatable wobble for aim and the
// like. The same coordinates always answer the same value; whole-number points answer 0.5.
#pragma once

namespace engine {

float PerlinNoise(float x, float y);

}  // namespace engine
