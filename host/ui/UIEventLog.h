#ifndef HOST_UI_UIEVENTLOG_H
#define HOST_UI_UIEVENTLOG_H

#include <functional>
#include <string>

namespace host {

// The "ui:" lines: what the UI kit did that a script or a person checking a run wants to see
// (alerts shown and dismissed, overlays, the keyboard, the first responder, refused text,
// presentations, root swaps, notifications posted, opened URLs, pasteboard writes, exits).
// They go to standard error as "ui: <text>", or to the sink a test or --ui-log installs.
// Thread-safe.
class UIEventLog
{
public:
    using Sink = std::function<void(const std::string& line)>;

    static void write(const std::string& text);
    // Replaces the sink (the text without "ui: "); an empty sink restores standard error.
    static Sink setSink(Sink sink);
    // Appends every line to the file as well; an empty path stops it. False when it cannot
    // be opened.
    static bool setFile(const std::string& path);

    // A text in double quotes with \, " and line feeds escaped, for the lines' arguments.
    static std::string quoted(const std::string& text);
};

} // namespace host

#endif
