#pragma once
// Where the tests find the shipped content and the source tree. The checkout's location is compiled
// into one unit only: no other test unit, nor the test programs' precompiled header, carries it, so
// the compiler cache serves every checkout of the repository alike.

namespace test_paths {
const char* ContentDir();
const char* SourceDir();
}  // namespace test_paths

#define VELTRANIX_CONTENT_DIR (::test_paths::ContentDir())
#define VELTRANIX_SOURCE_DIR (::test_paths::SourceDir())
