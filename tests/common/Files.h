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

Bytes bytesOf(const std::string& text);
std::string textOf(const Bytes& bytes);

} // namespace gctest

#endif
