// The scripts' global functions beside the classes: the circle limit of the world's geometry,
// the game clock, colours from numbers, bit operations, the screen capture and module loading (the texture loading ones sit with the
// texture bindings).
#include <cstdint>
#include <string>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLuaEngine.h"
#include "CCRenderTexture.h"
#include "CCScene.h"
#include "CCTexture2D.h"
#include "CCTime.h"
#include "kazmath/GL/matrix.h"
#include "bindings/LuaBindingSupport.h"
#include "bindings/LuaRegistrations.h"
#include "world/path/MCRay.h"

USING_NS_CC;

namespace QZRM {

namespace {

// The game clock's start in wall-clock milliseconds; 0 until startGameClock. Kept in 64 bits:
// the milliseconds since 1970 have long outgrown 32, and a difference taken in 32 bits would
// wrap after 24.8 days of play.
int64_t s_gameClockBase = 0;

int64_t wallClockMilliseconds()
{
    cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, NULL);
    return (int64_t)now.tv_sec * 1000 + now.tv_usec / 1000;
}

// Both numbers are checked; the call has no effect. Extra arguments are ignored, as the
// scripts were written against.
int mcMoveWin(lua_State* L)
{
    LuaArgs args(L);
    if (!args.number().number().ok())
    {
        return luaArgumentError(L, "mcMoveWin", args);
    }
    return 0;
}

// Where the line from `from` through `toward` leaves the circle, on toward's side.
int pointLimitByCircle(lua_State* L)
{
    LuaArgs args(L);
    if (!args.value("CCPoint").number().value("CCPoint").value("CCPoint").end().ok())
    {
        return luaArgumentError(L, "pointLimitByCircle", args);
    }
    const CCPoint centre = luaValueArg<CCPoint>(L, 1);
    const float radius = luaFloatArg(L, 2);
    const CCPoint from = luaValueArg<CCPoint>(L, 3);
    const CCPoint toward = luaValueArg<CCPoint>(L, 4);
    return luaPushValue(L, QZRM::pointLimitByCircle(centre, radius, from, toward), "CCPoint");
}

int startGameClock(lua_State* L)
{
    LuaArgs args(L);
    if (!args.end().ok())
    {
        return luaArgumentError(L, "startGameClock", args);
    }
    // the clock starts once: a second call neither resets the count nor logs
    if (s_gameClockBase == 0)
    {
        s_gameClockBase = wallClockMilliseconds();
        CCLog("start GameClock initTS(%ld)", (long)s_gameClockBase);
    }
    return 0;
}

// Milliseconds since startGameClock; before it, the wall clock in milliseconds.
int gameClock(lua_State* L)
{
    LuaArgs args(L);
    if (!args.end().ok())
    {
        return luaArgumentError(L, "gameClock", args);
    }
    return luaPushNumber(L, (lua_Number)(wallClockMilliseconds() - s_gameClockBase));
}

// 0xRRGGBB as a colour.
int transformToCCC3(lua_State* L)
{
    LuaArgs args(L);
    if (!args.number().end().ok())
    {
        return luaArgumentError(L, "transformToCCC3", args);
    }
    const unsigned int rgb = luaUnsignedArg(L, 1);
    return luaPushValue(L, ccc3((GLubyte)(rgb >> 16), (GLubyte)(rgb >> 8), (GLubyte)rgb),
                        "ccColor3B");
}

// Whether the name stays inside the documents folder, where the capture is written: no
// absolute path and no ".." step, so a script cannot overwrite files elsewhere.
bool staysInsideDocuments(const char* name)
{
    const std::string path(name);
    if (path.empty() || path[0] == '/')
    {
        return false;
    }
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
        {
            end = path.size();
        }
        if (path.compare(start, end - start, "..") == 0)
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The running scene drawn into a picture of the frame's size, as the screen shows it, written
// into the documents folder under the given name (its extension picks PNG or JPEG). True when
// it was written.
int captureScreen(lua_State* L)
{
    LuaArgs args(L);
    if (!args.text().end().ok())
    {
        return luaArgumentError(L, "captureScreen", args);
    }
    const char* name = tolua_tostring(L, 1, 0);
    if (!name || !staysInsideDocuments(name))
    {
        CCLog(
            "captureScreen: refused the file name \"%s\": it must stay inside the documents folder",
            name ? name : "");
        return luaPushBoolean(L, false);
    }
    CCEGLView* view = CCEGLView::existingOpenGLView();
    CCScene* runningScene = CCDirector::sharedDirector()->getRunningScene();
    if (!view || !runningScene)
    {
        CCLog("captureScreen: nothing on screen yet");
        return luaPushBoolean(L, false);
    }
    const CCSize& frame = view->getFrameSize();
    CCRenderTexture* target = CCRenderTexture::create((int)frame.width, (int)frame.height);
    if (!target)
    {
        return luaPushBoolean(L, false);
    }
    target->setPosition(ccp(frame.width / 2, frame.height / 2));
    target->begin();
    // The render texture draws the scene at one pixel a design point; scaled to the frame, the
    // picture shows what the screen shows, not the scene's corner at design size.
    const CCSize& picture = target->getSprite()->getTexture()->getContentSizeInPixels();
    const CCSize& scene = CCDirector::sharedDirector()->getWinSizeInPixels();
    kmGLPushMatrix();
    kmGLScalef(picture.width / scene.width, picture.height / scene.height, 1);
    runningScene->visit();
    kmGLPopMatrix();
    target->end();
    return luaPushBoolean(L, target->saveToFile(name));
}

// Requires the module through the current Lua host, which reports a module that cannot be
// found or fails. The name goes to require as a value: pasted into the text of a chunk, a
// quote or a bracket in it would run as code. Extra arguments are ignored.
int loadLuaFile(lua_State* L)
{
    LuaArgs args(L);
    if (!args.ownedText().ok())
    {
        return luaArgumentError(L, "loadLuaFile", args);
    }
    CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (!engine || engine->getScriptType() != kScriptTypeLua)
    {
        return 0;
    }
    CCLuaEngine* lua = static_cast<CCLuaEngine*>(engine);
    const std::string name = tolua_tostring(L, 1, 0);
    lua_getglobal(L, "require");
    const int require = toluafix_ref_function(L, lua_gettop(L), 0);
    if (!require)
    {
        CCLog("loadLuaFile: require is not a function");
        lua_pop(L, 1);
        return 0;
    }
    lua->executeFunctionWithStringData(require, name.c_str());
    lua->removeScriptHandler(require);
    return 0;
}

// a & b or a | b, by the operator's first character; anything else (nil included) gives 0.
// Extra arguments are ignored.
int MathBitOpr(lua_State* L)
{
    LuaArgs args(L);
    if (!args.number().number().text().ok())
    {
        return luaArgumentError(L, "MathBitOpr", args);
    }
    const int a = luaIntArg(L, 1);
    const int b = luaIntArg(L, 2);
    const char* op = tolua_tostring(L, 3, 0);
    int result = 0;
    if (op && op[0] == '&')
    {
        result = a & b;
    }
    else if (op && op[0] == '|')
    {
        result = a | b;
    }
    return luaPushNumber(L, result);
}

} // namespace

void registerGlobalFunctions(lua_State* L)
{
    tolua_function(L, "mcMoveWin", mcMoveWin);
    tolua_function(L, "pointLimitByCircle", pointLimitByCircle);
    tolua_function(L, "startGameClock", startGameClock);
    tolua_function(L, "gameClock", gameClock);
    tolua_function(L, "transformToCCC3", transformToCCC3);
    tolua_function(L, "captureScreen", captureScreen);
}

void registerLoadLuaFileFunction(lua_State* L)
{
    tolua_function(L, "loadLuaFile", loadLuaFile);
}

void registerMathBitOprFunction(lua_State* L)
{
    tolua_function(L, "MathBitOpr", MathBitOpr);
}

} // namespace QZRM
