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
    std::unique_ptr<unsigned char[]> chunk(readScriptFile(fullPath.c_str(), &size));
    if (!chunk)
    {
        base::Log::write("can not get file data of " + relativeName);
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
    unsigned long fileSize = 0;
    std::unique_ptr<unsigned char[]> data(
        ScriptModuleLoader::fileSource().readFile(fullPath, &fileSize));
    if (!data)
    {
        return nullptr;
    }
    size_t chunkSize = fileSize;
    const ScriptContainer::Result result = ScriptContainer::decode(data, chunkSize);
    if (result != ScriptContainer::Result::Ok)
    {
        base::Log::write(std::string(fullPath) + " " + ScriptContainer::describe(result));
        *size = 0; // the file was there but holds no chunk
        return nullptr;
    }
    *size = static_cast<int>(chunkSize);
    return data.release();
}

} // namespace cocos2d
