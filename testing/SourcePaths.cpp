/*
 * Answers both paths from one string literal, extended at compile time.
 */
#include "testing/SourcePaths.h"

namespace test_paths {
const char* ContentDir() { return VELTRANIX_CHECKOUT_DIR "/content"; }
const char* SourceDir() { return VELTRANIX_CHECKOUT_DIR; }
}  // namespace test_paths
