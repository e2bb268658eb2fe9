#include "resources/support/ResourceTestSupport.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>

namespace fs = std::filesystem;

namespace restest {

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::string textOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

Bytes sampleBytes(size_t size, unsigned seed, bool repetitive)
{
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = repetitive ? static_cast<unsigned char>("resource sample text "[(i + (state >> 28)) % 21])
                              : static_cast<unsigned char>(state >> 24);
    }
    return bytes;
}

unsigned char* newArrayOf(const Bytes& bytes)
{
    unsigned char* array = new unsigned char[bytes.empty() ? 1 : bytes.size()];
    std::copy(bytes.begin(), bytes.end(), array);
    return array;
}

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

void writeFile(const std::string& path, const std::string& text)
{
    writeFile(path, bytesOf(text));
}

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "gc-resources-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (!made) {
        ADD_FAILURE() << "mkdtemp failed";
    }
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

struct LogCapture::State {
    std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : m_state(std::make_shared<State>())
{
    std::shared_ptr<State> state = m_state;
    base::Log::setSink([state](const std::string& line) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->lines.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    base::Log::setSink(nullptr);
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->lines;
}

bool LogCapture::contains(const std::string& text) const
{
    for (const std::string& line : lines()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

namespace {
std::atomic<const void*> g_watchedArray{nullptr};
std::atomic<bool> g_watchedFreed{false};

void noteArrayDelete(void* array)
{
    if (array && array == g_watchedArray.load()) {
        g_watchedFreed = true;
    }
}
} // namespace

void watchArray(const void* array)
{
    g_watchedFreed = false;
    g_watchedArray = array;
}

bool watchedArrayFreed()
{
    return g_watchedFreed;
}

} // namespace restest

// Array allocation goes through malloc and free here so that delete[] can be watched; the
// watch functions above live in the same object file, which makes the linker take these too.
void* operator new[](std::size_t size)
{
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}

void operator delete[](void* array) noexcept
{
    restest::noteArrayDelete(array);
    std::free(array);
}

void operator delete[](void* array, std::size_t) noexcept
{
    restest::noteArrayDelete(array);
    std::free(array);
}

void operator delete[](void* array, const std::nothrow_t&) noexcept
{
    restest::noteArrayDelete(array);
    std::free(array);
}
