/*
 * Declares the table through which the program reaches SDL2 without linking to it. One macro list
 * names the functions, and it is expanded twice: here into the table's members, and in shared()
 * into the entries handed to the loader. Callers get the table from shared(), check it for null
 * and call through its members.
 */
#ifndef BASE_GL_SDLLIBRARY_H
#define BASE_GL_SDLLIBRARY_H

#include <SDL.h>

#include "base/SharedLibrary.h"

namespace base {

// Each line pairs the member's name with the library's symbol: X(PollEvent, SDL_PollEvent) is
// called as table->PollEvent(&event). A new function needs just one more line here, as both
// expansions follow the list. Every line but the last ends in a backslash, or the macro would be
// cut off there.
#define GC_SDL_FUNCTIONS(X)                                                                        \
    X(InitSubSystem, SDL_InitSubSystem)                                                            \
    X(QuitSubSystem, SDL_QuitSubSystem)                                                            \
    X(WasInit, SDL_WasInit)                                                                        \
    X(GetError, SDL_GetError)                                                                      \
    X(free, SDL_free)                                                                              \
    X(GL_SetAttribute, SDL_GL_SetAttribute)                                                        \
    X(GL_CreateContext, SDL_GL_CreateContext)                                                      \
    X(GL_DeleteContext, SDL_GL_DeleteContext)                                                      \
    X(GL_MakeCurrent, SDL_GL_MakeCurrent)                                                          \
    X(GL_SetSwapInterval, SDL_GL_SetSwapInterval)                                                  \
    X(GL_SwapWindow, SDL_GL_SwapWindow)                                                            \
    X(CreateWindow, SDL_CreateWindow)                                                              \
    X(DestroyWindow, SDL_DestroyWindow)                                                            \
    X(SetWindowSize, SDL_SetWindowSize)                                                            \
    X(PollEvent, SDL_PollEvent)                                                                    \
    X(PushEvent, SDL_PushEvent)                                                                    \
    X(StartTextInput, SDL_StartTextInput)                                                          \
    X(StopTextInput, SDL_StopTextInput)                                                            \
    X(SetTextInputRect, SDL_SetTextInputRect)                                                      \
    X(GetClipboardText, SDL_GetClipboardText)                                                      \
    X(SetClipboardText, SDL_SetClipboardText)                                                      \
    X(RWFromFile, SDL_RWFromFile)

// The SDL2 functions the program calls (the window surface, the mixer's sound back end), from
// libSDL2 loaded at the first call of shared(): a headless run never loads it.
struct SDLLibrary
{
    // The slots are filled by shared() alone; a table declared elsewhere would not be loaded, so
    // callers use the pointer that shared() returns.
    GC_SDL_FUNCTIONS(GC_LIBRARY_SLOT)

    // The table; null (and a log line) when SDL2 cannot be loaded.
    static const SDLLibrary* shared();
};

} // namespace base

#endif
