#ifndef TESTS_COMMON_ADDRESSSPACELIMIT_H
#define TESTS_COMMON_ADDRESSSPACELIMIT_H

#include <cstddef>
#include <sys/resource.h>

namespace gctest {

// While it lives, the test program may map only the margin beyond what it maps now: code that
// would allocate far more (a decoder believing a hostile header) gets a failed allocation
// instead of the machine's memory. The limit before comes back when the object goes. Every
// thread of the program shares the limit, so the margin leaves room for their ordinary needs.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(size_t marginBytes);
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    // Whether the limit was set (false: the test runs without it and should say so).
    bool isActive() const { return m_active; }

private:
    struct rlimit m_previous;
    bool m_active = false;
};

} // namespace gctest

#endif
