#include "host/ui/UIEventLog.h"

#include <cstdio>
#include <mutex>

namespace host {

namespace {

std::mutex s_mutex;
UIEventLog::Sink s_sink;
FILE* s_file = nullptr;

} // namespace

void UIEventLog::write(const std::string& text)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_file) {
        std::fprintf(s_file, "ui: %s\n", text.c_str());
        std::fflush(s_file);
    }
    if (s_sink) {
        s_sink(text);
        return;
    }
    std::fprintf(stderr, "ui: %s\n", text.c_str());
    std::fflush(stderr);
}

UIEventLog::Sink UIEventLog::setSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Sink previous = std::move(s_sink);
    s_sink = std::move(sink);
    return previous;
}

bool UIEventLog::setFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_file) {
        std::fclose(s_file);
        s_file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    s_file = std::fopen(path.c_str(), "a");
    return s_file != nullptr;
}

std::string UIEventLog::quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default: out += c; break;
        }
    }
    out += '"';
    return out;
}

} // namespace host
