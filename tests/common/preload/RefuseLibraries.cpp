// Preloaded into a built program by the tests (gctest::withoutLibraries), it makes the
// libraries whose file names start with one of the prefixes in GC_TEST_REFUSED_LIBRARIES
// (separated by ':') fail to load through dlopen, with the loader's own message, as on a
// system where they are not installed; every other dlopen goes through. The program itself has
// no such switch.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

thread_local std::string t_refusal;
thread_local bool t_refused = false;

bool isRefused(const char* file)
{
    const char* prefixes = std::getenv("GC_TEST_REFUSED_LIBRARIES");
    if (!file || !prefixes)
    {
        return false;
    }
    const char* slash = std::strrchr(file, '/');
    const std::string name = slash ? slash + 1 : file;
    const std::string list = prefixes;
    size_t start = 0;
    while (start < list.size())
    {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
        {
            end = list.size();
        }
        if (end > start && name.compare(0, end - start, list, start, end - start) == 0)
        {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

extern "C" void* dlopen(const char* file, int mode)
{
    using Open = void* (*)(const char*, int);
    static const Open realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (isRefused(file))
    {
        t_refusal =
            std::string(file) + ": cannot open shared object file: No such file or directory";
        t_refused = true;
        return nullptr;
    }
    t_refused = false;
    return realOpen(file, mode);
}

extern "C" char* dlerror()
{
    using Error = char* (*)();
    static const Error realError = reinterpret_cast<Error>(dlsym(RTLD_NEXT, "dlerror"));
    if (t_refused)
    {
        t_refused = false;
        return &t_refusal[0];
    }
    return realError();
}
