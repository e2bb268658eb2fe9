#ifndef BASE_SHAREDLIBRARY_H
#define BASE_SHAREDLIBRARY_H

#include <initializer_list>
#include <string>

namespace base {

// Opens a shared library when the program first needs it, not at its start. A library the
// program links is loaded and relocated before main, with everything it depends on, whether
// the run uses it or not (a headless game run needs no window, sound, HTTP or keyring); and
// every library loaded makes the symbol lookups of the ones loaded after it (the GL driver's)
// slower. A user keeps a table of the few functions it calls and fills it once through open().
class SharedLibrary
{
public:
    static constexpr int kMaxFileNames = 4;

    // A library the program opens itself: what messages call it, and the file names it goes
    // by, its soname first and then the names other builds of it carry (unused places null).
    struct Library
    {
        const char* name;
        const char* fileNames[kMaxFileNames];
    };

    // A function to look up and the slot of the user's table that receives it.
    struct Function
    {
        const char* name;
        void** slot;
    };

    // Opens the first of the library's file names that loads, kept apart from the program's
    // own symbols, and fills every function's slot. False, with a log line naming what is
    // missing (and the loader's reason for each name tried), when none loads or one of the
    // functions is not there; the slots are then all null.
    static bool open(const Library& library, std::initializer_list<Function> functions);
    // The same for a library known only by its file names.
    static bool open(std::initializer_list<const char*> fileNames,
                     std::initializer_list<Function> functions);

    // Loads the library now, for a run that cannot do without it, and keeps it loaded (its
    // table's open() then finds it). False, with the reason in `problem`: the loader's message
    // for each file name tried. Logs nothing: the caller says what the library was needed for.
    static bool load(const Library& library, std::string& problem);
};

// The libraries the program opens, each under every name it goes by.
namespace libraries {

inline constexpr SharedLibrary::Library kPng{"libpng", {"libpng16.so.16", "libpng16.so"}};
inline constexpr SharedLibrary::Library kJpeg{"libjpeg", {"libjpeg.so.62"}};
// libtiff 4.5 took a new soname for the removal of functions the decoder never calls
inline constexpr SharedLibrary::Library kTiff{"libtiff", {"libtiff.so.6", "libtiff.so.5"}};
inline constexpr SharedLibrary::Library kFreeType{"FreeType",
                                                  {"libfreetype.so.6", "libfreetype.so"}};
inline constexpr SharedLibrary::Library kFontconfig{"fontconfig",
                                                    {"libfontconfig.so.1", "libfontconfig.so"}};
// libxml2 2.14 took a new soname; the parser's few functions and fields stayed
inline constexpr SharedLibrary::Library kXml2{"libxml2", {"libxml2.so.2", "libxml2.so.16"}};
// the same interface built on GnuTLS, which some systems install instead
inline constexpr SharedLibrary::Library kCurl{
    "libcurl", {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}};
inline constexpr SharedLibrary::Library kSecret{"libsecret",
                                                {"libsecret-1.so.0", "libsecret-1.so"}};
inline constexpr SharedLibrary::Library kSDL{"SDL2",
                                             {"libSDL2-2.0.so.0", "libSDL2-2.0.so", "libSDL2.so"}};
inline constexpr SharedLibrary::Library kMixer{"SDL2_mixer",
                                               {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}};
inline constexpr SharedLibrary::Library kAlsa{"ALSA", {"libasound.so.2"}};

} // namespace libraries

} // namespace base

// A table lists its functions once, as X(MEMBER, FUNCTION) items; GC_LIBRARY_SLOT declares the
// member (of FUNCTION's type) in the table, GC_LIBRARY_ENTRY names it for open() in the function
// that fills the table, whose instance is called `table`. Members drop the library's prefix, so
// that a library macro of the function's name (curl and SDL_mixer have some) cannot reach them.
#define GC_LIBRARY_SLOT(member, function) decltype(&::function) member = nullptr;
#define GC_LIBRARY_ENTRY(member, function)                                                         \
    base::SharedLibrary::Function{#function, reinterpret_cast<void**>(&table.member)},

#endif
