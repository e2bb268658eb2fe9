#include "base/SharedLibrary.h"

#include <dlfcn.h>

#include <string>

#include "base/Log.h"

namespace base {

bool SharedLibrary::open(std::initializer_list<const char*> fileNames,
                         std::initializer_list<Function> functions)
{
    void* handle = nullptr;
    std::string tried;
    for (const char* fileName : fileNames)
    {
        handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
        if (handle)
        {
            break;
        }
        tried += std::string(tried.empty() ? "" : ", ") + fileName;
    }
    if (!handle)
    {
        Log::write("shared library: cannot load " + tried);
        return false;
    }
    for (const Function& function : functions)
    {
        *function.slot = dlsym(handle, function.name);
        if (!*function.slot)
        {
            Log::write(std::string("shared library: ") + function.name + " is missing");
            for (const Function& emptied : functions)
            {
                *emptied.slot = nullptr;
            }
            // the handle stays: another table may still use the library
            return false;
        }
    }
    return true;
}

} // namespace base
