/*
 * Loads libraries with dlopen and fills tables of function pointers from them. Both forms of
 * open() go through openAndFill, which takes the first file name that loads and then looks up
 * every function; load() stops after the first step. Handles are not closed, so a library stays
 * loaded once a call has found it.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

#include "base/Log.h"

namespace base {

namespace {

// The first of the names that loads; null, with every name's reason, when none does.
void* loadFirst(const char* const* fileNames, size_t count, std::string& problem)
{
    problem.clear();
    for (size_t i = 0; i < count; ++i)
    {
        // An unused place is skipped and does not end the list.
        if (!fileNames[i])
        {
            continue;
        }
        // RTLD_NOW resolves the library's functions here, so an unresolved one fails this name and
        // the next gets its turn, instead of failing later at a call.
        if (void* handle = dlopen(fileNames[i], RTLD_NOW | RTLD_LOCAL))
        {
            // Drops the reasons gathered from names that failed before this one.
            problem.clear();
            return handle;
        }
        // the loader's message names the file and says why: not found, wrong class, a
        // dependency of its own missing
        const char* reason = dlerror();
        problem += std::string(problem.empty() ? "" : "; ") +
                   (reason ? reason : std::string(fileNames[i]) + ": cannot be loaded");
    }
    if (problem.empty())
    {
        problem = "no file name to load";
    }
    return nullptr;
}

bool fill(void* handle, const std::string& name,
          std::initializer_list<SharedLibrary::Function> functions)
{
    for (const SharedLibrary::Function& function : functions)
    {
        *function.slot = dlsym(handle, function.name);
        if (!*function.slot)
        {
            Log::write(std::string("shared library: ") + function.name + " is missing from " +
                       name);
            // Slots filled before the missing function are emptied too: if the third lookup fails,
            // the first two go back to null, and no table is left half usable.
            for (const SharedLibrary::Function& emptied : functions)
            {
                *emptied.slot = nullptr;
            }
            // the handle stays: another table may still use the library
            return false;
        }
    }
    return true;
}

bool openAndFill(const std::string& name, const char* const* fileNames, size_t count,
                 std::initializer_list<SharedLibrary::Function> functions)
{
    std::string problem;
    void* handle = loadFirst(fileNames, count, problem);
    if (!handle)
    {
        // The slots are not touched on this path; those declared with GC_LIBRARY_SLOT are still
        // null.
        Log::write("shared library: cannot load " + name + " (" + problem + ")");
        return false;
    }
    return fill(handle, name, functions);
}

} // namespace

bool SharedLibrary::open(const Library& library, std::initializer_list<Function> functions)
{
    return openAndFill(library.name, library.fileNames, kMaxFileNames, functions);
}

bool SharedLibrary::open(std::initializer_list<const char*> fileNames,
                         std::initializer_list<Function> functions)
{
    std::string name;
    for (const char* fileName : fileNames)
    {
        name += std::string(name.empty() ? "" : ", ") + fileName;
    }
    return openAndFill(name, fileNames.begin(), fileNames.size(), functions);
}

bool SharedLibrary::load(const Library& library, std::string& problem)
{
    return loadFirst(library.fileNames, kMaxFileNames, problem) != nullptr;
}

} // namespace base
