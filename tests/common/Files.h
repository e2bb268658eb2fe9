#ifndef TESTS_COMMON_FILES_H
#define TESTS_COMMON_FILES_H

#include <string>
#include <vector>

namespace gctest {

using Bytes = std::vector<unsigned char>;

// Writes the bytes to the path, creating its folders; a failure is a test failure (and false).
bool writeFile(const std::string& path, const std::string& bytes);
bool writeFile(const std::string& path, const Bytes& bytes);

// The whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
Bytes readBytes(const std::string& path);

bool fileExists(const std::string& path);

// A package like the folder at `from` in the new folder `to`: every entry of it linked there,
// but for those named in `except`, which the test writes itself. False (a test failure) when a
// link cannot be made.
bool linkEntries(const std::string& from, const std::string& to,
                 const std::vector<std::string>& except = {});

Bytes bytesOf(const std::string& text);
std::string textOf(const Bytes& bytes);

} // namespace gctest

#endif
