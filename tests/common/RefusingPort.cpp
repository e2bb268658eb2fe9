/*
 * Holds a loopback port by binding a TCP socket without ever calling listen, and keeps that socket
 * open until the object goes.
 */
#include "common/RefusingPort.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gctest {

RefusingPort::RefusingPort()
{
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    // sin_port stays 0, so the system picks a free port; getsockname then reads back which one.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        // The port stays 0 here, and a socket that did open is still closed by the destructor.
        ADD_FAILURE() << "cannot bind a loopback port";
        return;
    }
    m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    if (m_fd >= 0)
    {
        close(m_fd);
    }
}

std::string RefusingPort::url() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

} // namespace gctest
