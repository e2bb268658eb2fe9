#ifndef TESTS_COMMON_LOGCAPTURE_H
#define TESTS_COMMON_LOGCAPTURE_H

#include <memory>
#include <string>
#include <vector>

namespace gctest {

// Collects every framework log line (base::Log) written from construction to destruction,
// from any thread, and then gives the sink back to whoever had it before.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Whether a line holds the text.
    bool contains(const std::string& text) const;
    // Whether a line is exactly the text.
    bool hasLine(const std::string& line) const;
    // Every line, each ended by a newline, for failure messages.
    std::string text() const;
    // Forgets the lines so far.
    void clear();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// The first of the parts that the text does not hold after the one before it (a log read for
// steps in their order); empty when every part is there in this order.
std::string firstMissingInOrder(const std::string& text, const std::vector<std::string>& parts);

} // namespace gctest

#endif
