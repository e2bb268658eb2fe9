/*
 * Lowers only the soft RLIMIT_AS to the current mapping plus the margin, and has the destructor
 * put the saved limits back if that lowering worked.
 */
#include "common/AddressSpaceLimit.h"

#include <fstream>
#include <unistd.h>

namespace gctest {

namespace {

// What the program maps now, in bytes (0 when it cannot be read).
size_t mappedBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    if (!(statm >> pages))
    {
        return 0;
    }
    return pages * (size_t)sysconf(_SC_PAGESIZE);
}

} // namespace

AddressSpaceLimit::AddressSpaceLimit(size_t marginBytes)
{
    const size_t mapped = mappedBytes();
    if (mapped == 0 || getrlimit(RLIMIT_AS, &m_previous) != 0)
    {
        return;
    }
    struct rlimit lowered = m_previous;
    lowered.rlim_cur = (rlim_t)(mapped + marginBytes);
    // A soft limit already tighter than the target stays, so the margin never loosens it.
    if (m_previous.rlim_cur != RLIM_INFINITY && lowered.rlim_cur > m_previous.rlim_cur)
    {
        lowered.rlim_cur = m_previous.rlim_cur;
    }
    m_active = setrlimit(RLIMIT_AS, &lowered) == 0;
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    if (m_active)
    {
        setrlimit(RLIMIT_AS, &m_previous);
    }
}

} // namespace gctest
