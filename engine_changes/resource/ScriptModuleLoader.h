#ifndef ENGINE_CHANGES_RESOURCE_SCRIPTMODULELOADER_H
#define ENGINE_CHANGES_RESOURCE_SCRIPTMODULELOADER_H

#include <functional>
#include <string>

struct lua_State;

namespace cocos2d {

// The module loader that the Lua engine puts at package.loaders[2], in front of Lua's own
// file loader: require "ui.main" reads the script container "ui/main.dt" through the file
// layer, so a downloaded copy wins over the packaged one.
//
// The loader knows the file layer only through its file source, which the engine installs at
// start-up (main thread, before the first require). Until then it reads the relative name
// from the local disk.
class ScriptModuleLoader
{
public:
    struct FileSource
    {
        // The path to read for a relative resource name (the engine: the override-aware full
        // path). Empty: the name itself.
        std::function<std::string(const std::string& relativeName)> fullPath;
        // Reads a whole file into a new[] array the caller frees, without raising the file
        // layer's popup notification; null on failure. Empty: read from the local disk.
        std::function<unsigned char*(const std::string& fullPath, unsigned long* size)> readFile;
    };

    // Installs the source; members left empty fall back to the defaults above.
    static void setFileSource(FileSource source);
    static const FileSource& fileSource();
};

// The loader itself (a lua_CFunction). Always returns 1 value: the loaded chunk, or the
// module name as its message when no file was found, so require goes on to the next loader.
// A chunk that Lua cannot load raises "error loading module %s from file %s :\n\t%s".
int scriptModuleLoader(lua_State* L);

// Reads and opens a script container at a full path: a new[] array with the chunk (the caller
// frees it), its size in *size; null when the file is missing (*size untouched) or damaged
// (*size 0, the reason logged).
unsigned char* readScriptFile(const char* fullPath, int* size);

} // namespace cocos2d

#endif
