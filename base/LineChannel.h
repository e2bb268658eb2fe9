#ifndef BASE_LINECHANNEL_H
#define BASE_LINECHANNEL_H

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

namespace base {

// A channel of text lines (the framework's log, the UI kit's event lines): each line goes to
// standard error behind the channel's prefix, or to the sink installed in its place, and to a
// copy file as well when one is set. The text is data, never a format. Thread-safe.
class LineChannel
{
public:
    using Sink = std::function<void(const std::string& line)>;

    explicit LineChannel(std::string prefix)
        : m_prefix(std::move(prefix))
    {}
    ~LineChannel();

    void write(const std::string& text);
    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    Sink setSink(Sink sink);
    // Appends every line (with the prefix) to the file too; an empty path stops it. False when
    // the file cannot be opened.
    bool setCopyFile(const std::string& path);

private:
    std::string m_prefix;
    std::mutex m_mutex;
    Sink m_sink;
    FILE* m_copy = nullptr;
};

} // namespace base

#endif
