#ifndef TESTS_NET_SUPPORT_REQUESTFRAMES_H
#define TESTS_NET_SUPPORT_REQUESTFRAMES_H

#include <string>

namespace nettest {

// One request as the client frames it: the packet id and the fields, transformed and framed.
std::string requestFrame(int packetId, const std::string& fields = std::string());

} // namespace nettest

#endif
