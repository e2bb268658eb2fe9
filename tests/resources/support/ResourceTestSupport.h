#ifndef TESTS_RESOURCES_SUPPORT_RESOURCETESTSUPPORT_H
#define TESTS_RESOURCES_SUPPORT_RESOURCETESTSUPPORT_H

#include "common/Files.h"

namespace resourcestest {

using gctest::Bytes;

// Deterministic filler: compressible when `repetitive`, otherwise noise.
Bytes sampleBytes(size_t size, unsigned seed, bool repetitive = false);
// A new[] copy, in the buffer convention of the file layer.
unsigned char* newArrayOf(const Bytes& bytes);

// Watches one new[] array: tells whether delete[] has been called on it since.
void watchArray(const void* array);
bool watchedArrayFreed();

} // namespace resourcestest

#endif
