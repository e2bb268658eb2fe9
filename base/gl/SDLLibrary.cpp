/*
 * Fills the SDL2 function table once; a failed load is remembered too, so later calls return null
 * without another try.
 */
#include "base/gl/SDLLibrary.h"

namespace base {

const SDLLibrary* SDLLibrary::shared()
{
    static SDLLibrary table;
    static const bool loaded =
        SharedLibrary::open(libraries::kSDL, {GC_SDL_FUNCTIONS(GC_LIBRARY_ENTRY)});
    return loaded ? &table : nullptr;
}

} // namespace base
