#include "engine_changes/resource/ScriptModuleLoader.h"

#include "base/Log.h"
#include "engine_changes/resource/ResourceFile.h"
#include "engine_changes/resource/ScriptContainer.h"

#include <lua.hpp>

#include <memory>

namespace cocos2d {

namespace {

ScriptModuleLoader::FileSource& installedSource()
{
    static ScriptModuleLoader::FileSource source;
    return source;
}

void completeWithDefaults(ScriptModuleLoader::FileSource& source)
{
    if (!source.fullPath)
    {
        source.fullPath = [](const std::string& relativeName) { return relativeName; };
    }
    if (!source.readFile)
    {
        source.readFile = [](const std::string& path, unsigned long* size) {
            return ResourceFile::readAll(path, size);
        };
    }
}

// readScriptFile, telling also why a file that was there gave no chunk (*result; Ok when the
// file was missing or opened).
unsigned char* openContainer(const char* fullPath, int* size, ScriptContainer::Result* result)
{
    unsigned long fileSize = 0;
    std::unique_ptr<unsigned char[]> data(
        ScriptModuleLoader::fileSource().readFile(fullPath, &fileSize));
    *result = ScriptContainer::Result::Ok;
    if (!data)
    {
        return nullptr;
    }
    size_t chunkSize = fileSize;
    *result = ScriptContainer::decode(data, chunkSize);
    if (*result != ScriptContainer::Result::Ok)
    {
        base::Log::write(std::string(fullPath) + " " + ScriptContainer::describe(*result));
        *size = 0; // the file was there but holds no chunk
        return nullptr;
    }
    *size = static_cast<int>(chunkSize);
    return data.release();
}

// What the loader logs when no chunk came back: a file that failed to inflate counts as
// missing; one that is no container this client opens was refused, and says so, so nobody
// looks for a file that is there.
std::string noChunkLine(const std::string& relativeName, ScriptContainer::Result result)
{
    if (result == ScriptContainer::Result::Ok || result == ScriptContainer::Result::InflateFailed)
    {
        return "can not get file data of " + relativeName;
    }
    return "refused the script " + relativeName + ": it " + ScriptContainer::describe(result);
}

enum class LoadOutcome {
    Loaded,
    NotFound,
    LoadError
};

// Everything that needs C++ objects happens here, so that the Lua error raised afterwards
// (a longjmp) skips no destructor. Leaves one value on the stack: the chunk, the module name,
// or the error text.
LoadOutcome loadModuleChunk(lua_State* L, const char* moduleName)
{
    const std::string relativeName = ScriptContainer::moduleFileName(moduleName);
    const std::string fullPath = ScriptModuleLoader::fileSource().fullPath(relativeName);

    int size = 0;
    ScriptContainer::Result result = ScriptContainer::Result::Ok;
    std::unique_ptr<unsigned char[]> chunk(openContainer(fullPath.c_str(), &size, &result));
    if (!chunk)
    {
        base::Log::write(noChunkLine(relativeName, result));
        lua_pushstring(L, moduleName);
        return LoadOutcome::NotFound;
    }
    const int status = luaL_loadbuffer(L, reinterpret_cast<const char*>(chunk.get()),
                                       static_cast<size_t>(size), relativeName.c_str());
    chunk.reset();
    if (status != 0)
    {
        const std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        lua_pushfstring(L, "error loading module %s from file %s :\n\t%s", moduleName,
                        relativeName.c_str(), message.c_str());
        return LoadOutcome::LoadError;
    }
    return LoadOutcome::Loaded;
}

} // namespace

void ScriptModuleLoader::setFileSource(FileSource source)
{
    completeWithDefaults(source);
    installedSource() = std::move(source);
}

const ScriptModuleLoader::FileSource& ScriptModuleLoader::fileSource()
{
    FileSource& source = installedSource();
    if (!source.fullPath || !source.readFile)
    {
        completeWithDefaults(source);
    }
    return source;
}

int scriptModuleLoader(lua_State* L)
{
    const char* moduleName = luaL_checkstring(L, 1);
    if (loadModuleChunk(L, moduleName) == LoadOutcome::LoadError)
    {
        return lua_error(L);
    }
    return 1;
}

unsigned char* readScriptFile(const char* fullPath, int* size)
{
    ScriptContainer::Result result = ScriptContainer::Result::Ok;
    return openContainer(fullPath, size, &result);
}

} // namespace cocos2d
