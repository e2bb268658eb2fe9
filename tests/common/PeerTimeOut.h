#ifndef TESTS_COMMON_PEERTIMEOUT_H
#define TESTS_COMMON_PEERTIMEOUT_H

namespace gctest {

// The time-out a test gives a request whose loopback peer is made never to answer. Such
// time-outs measure a peer on the wire, in real time, so the test waits this long; a shorter
// one could fire on a loaded machine against a peer that does answer. A test file that
// includes this header holds tests of the kind "peer", which the quick loop (-L unit) leaves
// out (cmake/FolderLibrary.cmake, gc_test_labels).
constexpr double kPeerTimeOutSeconds = 1.0;

} // namespace gctest

#endif
