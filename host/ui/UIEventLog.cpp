/*
 * Sends the UI kit's log lines through one shared channel and quotes texts for use in them.
 */
#include "host/ui/UIEventLog.h"

#include "base/LineChannel.h"

namespace host {

namespace {

base::LineChannel& channel()
{
    // Built on first use, so logging works even during another file's static initialisation.
    static base::LineChannel s_channel("ui: ");
    return s_channel;
}

} // namespace

void UIEventLog::write(const std::string& text)
{
    channel().write(text);
}

UIEventLog::Sink UIEventLog::setSink(Sink sink)
{
    return channel().setSink(std::move(sink));
}

bool UIEventLog::setFile(const std::string& path)
{
    return channel().setCopyFile(path);
}

std::string UIEventLog::quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
    {
        // Escaping line feeds keeps an entry on one line, and escaping backslashes keeps a typed
        // \n distinct from a real line feed.
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
            break;
        }
    }
    out += '"';
    return out;
}

} // namespace host
