#ifndef BASE_SHAREDLIBRARY_H
#define BASE_SHAREDLIBRARY_H

#include <initializer_list>

namespace base {

// Opens a shared library when the program first needs it, not at its start. A library the
// program links is loaded and relocated before main, with everything it depends on, whether
// the run uses it or not (a headless game run needs no window, sound, HTTP or keyring); and
// every library loaded makes the symbol lookups of the ones loaded after it (the GL driver's)
// slower. A user keeps a table of the few functions it calls and fills it once through open().
class SharedLibrary
{
public:
    // A function to look up and the slot of the user's table that receives it.
    struct Function
    {
        const char* name;
        void** slot;
    };

    // Opens the first of the file names that loads, kept apart from the program's own symbols,
    // and fills every function's slot. False, with a log line naming what is missing, when
    // none loads or one of the functions is not there; the slots are then all null.
    static bool open(std::initializer_list<const char*> fileNames,
                     std::initializer_list<Function> functions);
};

} // namespace base

// A table lists its functions once, as X(MEMBER, FUNCTION) items; GC_LIBRARY_SLOT declares the
// member (of FUNCTION's type) in the table, GC_LIBRARY_ENTRY names it for open() in the function
// that fills the table, whose instance is called `table`. Members drop the library's prefix, so
// that a library macro of the function's name (curl and SDL_mixer have some) cannot reach them.
#define GC_LIBRARY_SLOT(member, function) decltype(&::function) member = nullptr;
#define GC_LIBRARY_ENTRY(member, function)                                                         \
    base::SharedLibrary::Function{#function, reinterpret_cast<void**>(&table.member)},

#endif
