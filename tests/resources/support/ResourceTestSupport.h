#ifndef TESTS_RESOURCES_SUPPORT_RESOURCETESTSUPPORT_H
#define TESTS_RESOURCES_SUPPORT_RESOURCETESTSUPPORT_H

#include <memory>
#include <string>
#include <vector>

namespace restest {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const std::string& text);
std::string textOf(const Bytes& bytes);
// Deterministic filler: compressible when `repetitive`, otherwise noise.
Bytes sampleBytes(size_t size, unsigned seed, bool repetitive = false);
// A new[] copy, in the buffer convention of the file layer.
unsigned char* newArrayOf(const Bytes& bytes);

Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);   // creates parent folders
void writeFile(const std::string& path, const std::string& text);

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& relative) const { return m_path + "/" + relative; }

private:
    std::string m_path;
};

// Collects the framework's log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Watches one new[] array: tells whether delete[] has been called on it since.
void watchArray(const void* array);
bool watchedArrayFreed();

} // namespace restest

#endif
