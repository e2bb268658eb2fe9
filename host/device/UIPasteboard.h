#ifndef HOST_DEVICE_UIPASTEBOARD_H
#define HOST_DEVICE_UIPASTEBOARD_H

#include <functional>
#include <mutex>
#include <string>

namespace host {

// The general pasteboard. It keeps the last text; a windowed program hands each new text on
// to the desktop's clipboard through the sink it installs.
class UIPasteboard
{
public:
    using Sink = std::function<void(const std::string& text)>;

    static UIPasteboard* generalPasteboard();

    void setString(const std::string& text);
    std::string string() const;
    // Counts the texts set, so tests can tell "set to the same text" from "not set".
    int changeCount() const;

    void setSystemSink(Sink sink);

private:
    UIPasteboard() = default;
    mutable std::mutex m_mutex;
    std::string m_text;
    int m_changes = 0;
    Sink m_sink;
};

} // namespace host

#endif
