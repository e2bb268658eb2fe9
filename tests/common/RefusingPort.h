#ifndef TESTS_COMMON_REFUSINGPORT_H
#define TESTS_COMMON_REFUSINGPORT_H

#include <string>

namespace gctest {

// A loopback port on which a connect is refused: bound (so nobody else takes it while the
// object lives) but never listening.
class RefusingPort
{
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>/"
    std::string url() const;

private:
    int m_fd = -1;
    int m_port = 0;
};

} // namespace gctest

#endif
