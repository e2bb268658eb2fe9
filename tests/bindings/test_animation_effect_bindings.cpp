// The script interface of the animation and effect classes: each class with its Lua base,
// its functions' results from real animation files, frame events heard by a Lua handler, and
// the argument and self errors with their own texts.
#include <gtest/gtest.h>

#include <string>

#include "CCFileUtils.h"
#include "services/PlatformInvoke.h"
#include "bindings/support/LuaBindingTest.h"
#include "common/LogCapture.h"
#include "engine/support/CoreTestSupport.h"
#include "ui/TypesetUI.h"
#include "world/animation/CFAnimationCache.h"
#include "world/animation/CFSprite.h"
#include "world/support/AnimationTest.h"

USING_NS_CC;
using namespace QZRM;
using namespace worldtest;

namespace {

using bindingstest::LuaScripts;

// A stage, the cell picture and the animation cache over the scratch folder as resource root,
// with scripts: "animate/fx_walk.amj" has two frames (delays 1 and 2), a hurt rectangle and
// one offset point; the global walkPath names it by full path.
class AnimationBindingsTest : public AnimationTest, protected LuaScripts
{
protected:
    // Bases are built in the order of declaration: AnimationTest first, then LuaScripts, which
    // makes the shared host current. Both exist before SetUp() runs its first snippet.
    AnimationBindingsTest()
        : AnimationTest(32, 32)
    {}

    void SetUp() override
    {
        AnimationTest::SetUp();
        CCFileUtils::sharedFileUtils()->setResourceRootPath(scratchRoot());
        // Paths found under an earlier resource root may still be cached. Dropping them makes the
        // names in this test resolve against the new scratch folder.
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        PlatformInvoke::setAnimationFolderSelector(-1);
        // The last number of each frameJson() is the frame's delay in units, so this file holds 1
        // + 2 = 3 units. The clips at (0, 0) and (20, 30) make the first frame's rectangle larger
        // than a single clip, which the frame rectangle test relies on.
        const std::string walk = writeScratchFile(
            "animate/fx_walk.amj",
            animationJson({frameJson(cells, {clipJson(0, 0, 0), clipJson(1, 20, 30)}, 1),
                           frameJson(cells, {clipJson(2, 0, 0)}, 2)},
                          "{\"hurtRect\": [-4, 0, 8, 16], \"offPos\": [{\"x\": 3, \"y\": -4}]}"));
        // A fatal failure here ends SetUp() and keeps the test body from running on a missing
        // file.
        ASSERT_FALSE(walk.empty());
        // The second file has one frame of one unit, so results from fx_run and fx_walk can be
        // told apart by their frame count.
        ASSERT_FALSE(writeScratchFile("animate/fx_run.amj",
                                      animationJson({frameJson(cells, {clipJson(3, 0, 0)}, 1)}))
                         .empty());
        // The path goes between single quotes in Lua source, so it must hold no quote or
        // backslash, which Lua would read as the end of the string or as an escape.
        ASSERT_EQ(errorOf("walkPath = '" + walk + "'"), "");
    }

    void TearDown() override
    {
        // The Lua state outlives the fixture, so these globals would otherwise carry boxes of this
        // test's objects into the next one. They are cleared before the objects behind them go.
        errorOf("walk, cache, act = nil, nil, nil");
        // The cache is a singleton; purging it keeps animations loaded from this scratch folder
        // from answering the same keys in a later test.
        CFAnimationCache::purgeSharedAnimationCache();
        AnimationTest::TearDown();
    }
};

TEST_F(AnimationBindingsTest, EveryClassHasItsLuaBase)
{
    struct Case
    {
        const char* luaClass;
        const char* base;
    } cases[] = {
        {"CFAnimation", "CCNode"},
        {"CFAnimationCache", "CCObject"},
        {"TypesetUI", "CCNode"},
        {"CFAnimate", "CCActionInterval"},
        {"QZActionRemove", "CCActionInterval"},
        {"QZCameraMoveByZ", "CCActionInterval"},
        {"ChartletEffect", "CCNode"},
    };
    for (const Case& c : cases)
    {
        // In tolua a class table has its base's table as its own metatable. Comparing the two
        // therefore proves the direct base, not merely some ancestor further up.
        EXPECT_EQ(valueOf(std::string("getmetatable(") + c.luaClass + ") == " + c.base), "true")
            << c.luaClass;
    }
    // instances reach their bases' methods
    EXPECT_EQ(valueOf("CFAnimation:create(walkPath).addChild == CCNode.addChild"), "true");
    // Functions compare by identity in Lua, so this holds when the instance's lookup arrives at
    // the very function stored in the base table. A second registration of the same wrapper under
    // the derived class would fail it.
    EXPECT_EQ(valueOf("QZActionRemove:create().getElapsed == CCActionInterval.getElapsed"), "true");
    EXPECT_EQ(valueOf("CFAnimationCache:sharedAnimationCache().retain == CCObject.retain"), "true");
}

TEST_F(AnimationBindingsTest, AnAnimationFileAnswersItsTimingFramesAndBoxes)
{
    // The result is kept in a global because each snippet is a separate chunk, and a local would
    // be gone by the next call.
    ASSERT_EQ(errorOf("walk = CFAnimation:create(walkPath)"), "");
    EXPECT_EQ(valueOf("tolua.type(walk)"), "CFAnimation");
    EXPECT_EQ(valueOf("walk:getDelayPerUnit()"), "1");
    // Two frames of 1 and 2 units at 1 second per unit: (1 + 2) * 1 = 3.
    EXPECT_EQ(valueOf("walk:getDuration()"), "3");
    EXPECT_EQ(valueOf("walk:getFrames():count()"), "2");
    EXPECT_EQ(valueOf("tolua.type(walk:getFrames())"), "CCArray");
    // valueOf() takes one expression, so a function called on the spot flattens the rectangle into
    // text. The numbers are those of hurtRect in the file, as x, y, width and height.
    EXPECT_EQ(valueOf("(function(r) return r.origin.x .. ',' .. r.origin.y .. ',' .. r.size.width "
                      ".. ',' .. r.size.height end)(walk:getHitBox())"),
              "-4,0,8,16");
    // The numbers fit clips of 10 by 10 centred on their positions. The clip at (0, 0) spans -5 to
    // 5 and the one at (20, 30) spans 15 to 25 by 25 to 35. Together they reach from -5 to 25 and
    // from -5 to 35, which is 30 by 40.
    EXPECT_EQ(valueOf("(function(r) return r.origin.x .. ',' .. r.origin.y .. ',' .. r.size.width "
                      ".. ',' .. r.size.height end)(walk:getFrameRect(0))"),
              "-5,-5,30,40");
    // any index stays inside the frames
    for (const char* index : {"2", "-1", "1e12"})
    {
        // With frames 0 and 1, index 2 is the first past the end, -1 lies before the start and
        // 1e12 does not fit a 32-bit int. The answer is an empty rectangle, not an error and not
        // the nearest frame.
        EXPECT_EQ(valueOf(std::string("walk:getFrameRect(") + index + ").size.width"), "0")
            << index;
    }
    EXPECT_EQ(valueOf("walk:getOffPoints():count()"), "1");
    EXPECT_EQ(valueOf("walk:getOffPoints():getControlPointAtIndex(0).y"), "-4");
    // An equal pair of bounds gives one frame. A second number below the first, as in (1, 0),
    // gives nil instead of an animation without frames.
    EXPECT_EQ(valueOf("walk:getCutAnimation(1, 1):getFrames():count()"), "1");
    EXPECT_EQ(valueOf("walk:getCutAnimation(1, 0)"), "nil");

    EXPECT_EQ(errorOf("walk:setDelayPerUnit(0.5)"), "");
    // The 3 units stay and their length changes: 3 * 0.5 = 1.5.
    EXPECT_EQ(valueOf("walk:getDuration()"), "1.5");
    EXPECT_EQ(errorOf("walk:setDelayUnit(2)"), "");
    // The 2 acts as a factor on the current timing: 1.5 * 2 = 3. Taking it as the new length of a
    // unit would give 3 * 2 = 6.
    EXPECT_EQ(valueOf("walk:getDuration()"), "3");
    EXPECT_EQ(errorOf("walk:setLoops(3)"), "");
    // The action covers the loops as well: 3 loops of 3 seconds make 9.
    EXPECT_EQ(valueOf("CFAnimate:create(walk):getDuration()"), "9");
    // A file that cannot be found is answered with nil, and so is a nil name. Scripts must test
    // the result, since no error is raised in either case.
    EXPECT_EQ(valueOf("CFAnimation:create('animate/none.amj')"), "nil");
    EXPECT_EQ(valueOf("CFAnimation:create(nil)"), "nil");
}

TEST_F(AnimationBindingsTest, TheNullFrameAnimationIsKnownAndAsksForTheCache)
{
    ASSERT_EQ(errorOf("walk = CFAnimation:create(walkPath)"), "");
    // Lua evaluates the inner call first, and without a cache that call has no animation to give.
    // A true answer thus needs the cache to exist already at this point.
    EXPECT_EQ(
        valueOf("CFAnimationCache:animationNullFrame(CFAnimationCache:sharedNullFrameAnimation())"),
        "true");
    EXPECT_EQ(valueOf("CFAnimationCache:animationNullFrame(walk)"), "false");
    EXPECT_EQ(valueOf("CFAnimationCache:animationNullFrame(nil)"), "false");
    EXPECT_EQ(valueOf("tolua.type(CFAnimationCache:sharedNullFrameAnimation())"), "CFAnimation");

    // the question makes the cache when there is none
    ASSERT_EQ(errorOf("CFAnimationCache:purgeSharedAnimationCache()"), "");
    // This accessor does not create the cache, so it can be used to look before and after the Lua
    // call: null here, not null once animationNullFrame() has run.
    EXPECT_EQ(CFAnimationCache::sharedNullFrameAnimation(), nullptr);
    EXPECT_EQ(valueOf("CFAnimationCache:animationNullFrame(walk)"), "false");
    EXPECT_NE(CFAnimationCache::sharedNullFrameAnimation(), nullptr);
}

TEST_F(AnimationBindingsTest, KeptEntriesOutliveRemoveAllButNotRemoveAllForever)
{
    ASSERT_EQ(errorOf("cache = CFAnimationCache:sharedAnimationCache()"), "");
    EXPECT_EQ(valueOf("tolua.type(cache)"), "CFAnimationCache");
    // The second argument allows loading. With false the cache is merely looked up, so fx_run
    // gives nil although its file exists; with true the same key is read from the file.
    EXPECT_EQ(valueOf("cache:animationForKey('fx_run', false)"), "nil");
    // The two keys are loaded in different ways on purpose: fx_walk as a kept entry and fx_run as
    // an ordinary one. The removals below then have one of each to tell apart.
    EXPECT_EQ(valueOf("tolua.type(cache:animationForKeyForever('fx_walk', true))"), "CFAnimation");
    EXPECT_EQ(valueOf("tolua.type(cache:animationForKey('fx_run', true))"), "CFAnimation");
    EXPECT_EQ(errorOf("cache:removeAllAnimations()"), "");
    EXPECT_EQ(valueOf("cache:animationForKey('fx_walk', false) ~= nil"), "true");
    EXPECT_EQ(valueOf("cache:animationForKey('fx_run', false)"), "nil");
    // The kept entry needs this call to go; the plain removal above left it in place.
    EXPECT_EQ(errorOf("cache:removeAllAnimationsForever()"), "");
    EXPECT_EQ(valueOf("cache:animationForKey('fx_walk', false)"), "nil");

    // shared keys and single removals
    EXPECT_EQ(valueOf("rawequal(cache:keyShare('fx_run', 'fx_alias'), nil)"), "true");
    // fx_run went with removeAllAnimations(), so it is loaded again to give the alias something to
    // share.
    EXPECT_EQ(errorOf("cache:animationForKey('fx_run', true)"), "");
    // rawequal() bypasses any __eq handler, so true means that both calls pushed the same Lua box
    // and hence the same animation.
    EXPECT_EQ(valueOf("rawequal(cache:keyShare('fx_run', 'fx_alias'), "
                      "cache:animationForKey('fx_run', false))"),
              "true");
    // select('#') counts results: a key that is not cached gives no value at all. The
    // rawequal(..., nil) form above cannot show this, because Lua turns an absent value into nil
    // when another argument follows it.
    EXPECT_EQ(valueOf("select('#', cache:keyShare('fx_missing', 'fx_other'))"), "0");
    EXPECT_EQ(errorOf("cache:removeAnimationForKey('fx_alias')"), "");
    EXPECT_EQ(valueOf("cache:animationForKey('fx_alias', false)"), "nil");
    EXPECT_EQ(errorOf("cache:removeUnusedAnimation()"), "");
    // The entry under the first key must survive both calls: removing the alias drops that one
    // name and not the animation shared with it.
    EXPECT_EQ(valueOf("cache:animationForKey('fx_run', false) ~= nil"), "true");
}

TEST_F(AnimationBindingsTest, ToAnimationTypesOnlyAnimations)
{
    ASSERT_EQ(errorOf("walk = CFAnimation:create(walkPath)"), "");
    // The array is an object of another class. It is answered with no value at all, as is nil, and
    // neither raises an error.
    EXPECT_EQ(valueOf("select('#', CFAnimationCache:toAnimation(CCArray:create()))"), "0");
    EXPECT_EQ(valueOf("select('#', CFAnimationCache:toAnimation(nil))"), "0");
    EXPECT_EQ(
        valueOf("rawequal(CFAnimationCache:toAnimation(walk:getFrames():objectAtIndex(0)), nil)"),
        "true");
    // The array is a local and ends with this chunk, so the element is handed on through the
    // global fromArray.
    EXPECT_EQ(
        errorOf("local a = CCArray:create() a:addObject(walk) fromArray = a:objectAtIndex(0)"), "");
    // The conversion gives back the same box as walk, not a copy of the animation.
    EXPECT_EQ(valueOf("rawequal(CFAnimationCache:toAnimation(fromArray), walk)"), "true");
}

TEST_F(AnimationBindingsTest, MergeJoinsTwoAnimationsUnderAKey)
{
    ASSERT_EQ(errorOf("walk = CFAnimation:create(walkPath) run = "
                      "CFAnimationCache:sharedAnimationCache():animationForKey('fx_run', true)"),
              "");
    // walk has two frames and run has one. The merged animation has 2, not 2 + 1 = 3, so the
    // frames are not put end to end.
    EXPECT_EQ(valueOf("CFAnimationCache:merge(walk, run, 'fx_merged'):getFrames():count()"), "2");
    EXPECT_EQ(
        valueOf(
            "CFAnimationCache:sharedAnimationCache():animationForKey('fx_merged', false) ~= nil"),
        "true");
    // A nil animation gets past the argument check and is refused by a later one with its own
    // text. A nil key, by contrast, raises the ordinary argument error, as the table of bad
    // arguments shows.
    expectError("CFAnimationCache:merge(nil, run, 'fx_nil')",
                "invalid 'a_0' or 'a_1' in function 'CFAnimationCache_merge'");
    expectError("CFAnimationCache:merge(walk, nil, 'fx_nil')",
                "invalid 'a_0' or 'a_1' in function 'CFAnimationCache_merge'");
    // A refused merge must not leave an entry under its key.
    EXPECT_EQ(valueOf("CFAnimationCache:sharedAnimationCache():animationForKey('fx_nil', false)"),
              "nil");
}

TEST_F(AnimationBindingsTest, AnimateRaisesEachFrameInTheLuaHandler)
{
    CFSprite* sprite = CFSprite::create();
    enginetest::runningRoot()->addChild(sprite);
    // The sprite is pushed under the CCNode type, which is enough for the script to call
    // runAction() on it.
    tolua_pushusertype(L, sprite, "CCNode");
    lua_setglobal(L, "sprite");
    // The handler is registered before runAction(), so that frame 0 is heard too. At 0.1 seconds
    // per unit the action lasts (1 + 2) * 0.1 = 0.3 seconds.
    ASSERT_EQ(
        errorOf(
            "heard = {}\n"
            "walk = CFAnimation:create(walkPath)\n"
            "walk:setDelayPerUnit(0.1)\n"
            "act = CFAnimate:create(walk)\n"
            "act:registerScriptFrameEventHandler(function(index) heard[#heard + 1] = index end)\n"
            "sprite:runAction(act)\n"),
        "");
    // An interval action spends its first tick at elapsed time 0, so five ticks of 0.1 bring it to
    // about 0.4 seconds, past its end at 0.3.
    for (int i = 0; i < 5; ++i)
    {
        enginetest::tick(0.1f);
    }
    // Indices count from 0, and a frame is reported once when it comes up: frame 1 lasts two units
    // but is heard a single time.
    EXPECT_EQ(valueOf("table.concat(heard, ',')"), "0,1");
    EXPECT_EQ(valueOf("tolua.type(act:reverse())"), "CFAnimate");
    // Rounded to two places because 0.3 kept as a float does not print as exactly 0.3 once Lua
    // holds it as a double.
    EXPECT_EQ(valueOf("string.format('%.2f', act:reverse():getDuration())"), "0.30");
    EXPECT_EQ(valueOf("CFAnimate:create(nil)"), "nil");
    enginetest::releaseRunningRoot();
}

TEST_F(AnimationBindingsTest, TheWorldActionsAndTheColourTable)
{
    EXPECT_EQ(valueOf("tolua.type(QZActionRemove:create())"), "QZActionRemove");
    EXPECT_EQ(valueOf("tolua.type(QZCameraMoveByZ:create(1.5, -20))"), "QZCameraMoveByZ");
    EXPECT_EQ(valueOf("QZCameraMoveByZ:create(1.5, -20):getDuration()"), "1.5");
    EXPECT_EQ(errorOf("TypesetUI:setMyColor('16711680|65280')"), "");
    // The text is split at the bars into decimal numbers: 16711680 is 0xFF0000 and 65280 is
    // 0x00FF00.
    EXPECT_EQ(TypesetUI::getMyColor(0), 16711680u);
    EXPECT_EQ(TypesetUI::getMyColor(1), 65280u);
    EXPECT_EQ(errorOf("TypesetUI:setMyColor(nil)"), "");
    // A nil text is accepted and leaves the table as it was, so the first colour still reads back.
    EXPECT_EQ(TypesetUI::getMyColor(0), 16711680u);
}

TEST_F(AnimationBindingsTest, BadArgumentsRaiseTheirOwnTexts)
{
    // The objects are valid, which leaves the arguments as the one thing wrong in the rows below.
    ASSERT_EQ(
        errorOf(
            "walk = CFAnimation:create(walkPath) cache = CFAnimationCache:sharedAnimationCache() "
            "act = CFAnimate:create(walk)"),
        "");
    // The name in a text is the one the wrapper reports, which may differ from the method called:
    // removeAllAnimations(1) reports CFAnimationCache_remove. Rows written with a dot, such as
    // CFAnimation.create(CCNode, walkPath), pass the wrong class table in the place where a colon
    // would put the right one.
    struct Case
    {
        const char* code;
        const char* text;
    } cases[] = {
        {"CFAnimation:create({})", "error in function 'create'."},
        {"CFAnimation.create(CCNode, walkPath)", "error in function 'create'."},
        {"walk:getDelayPerUnit(1)", "error in function 'getDelayPerUnit'."},
        {"walk:setDelayPerUnit('x')", "error in function 'setDelayPerUnit'."},
        {"walk:setDelayUnit()", "error in function 'setDelayUnit'."},
        {"walk:setLoops(1, 2)", "error in function 'setLoops'."},
        {"walk:getFrames(1)", "error in function 'getFrames'."},
        {"walk:getHitBox(1)", "error in function 'getHitBox'."},
        {"walk:getFrameRect()", "error in function 'getFrameRect'."},
        {"walk:getCutAnimation(1)", "error in function 'getCutAnimation'."},
        {"walk:getOffPoints(1)", "error in function 'getOffPoints'."},
        {"walk:getDuration(1)", "error in function 'getDuration'."},
        {"CFAnimation.getDuration(CCNode:create())", "error in function 'getDuration'."},
        {"CFAnimationCache:sharedAnimationCache(1)", "error in function 'sharedAnimationCache'."},
        {"CFAnimationCache:sharedNullFrameAnimation(1)",
         "error in function 'sharedNullFrameAnimation'."},
        {"CFAnimationCache:toAnimation(1)", "error in function 'toAnimation'."},
        {"CFAnimationCache:animationNullFrame(CCNode:create())",
         "error in function 'animationNullFrame'."},
        {"CFAnimationCache:purgeSharedAnimationCache(1)",
         "error in function 'purgeSharedAnimationCache'."},
        {"cache:animationForKey(nil, true)", "error in function 'animationForKey'."},
        {"cache:animationForKey('fx_walk')", "error in function 'animationForKey'."},
        {"cache:animationForKeyForever(nil, true)", "error in function 'animationForKeyForever'."},
        {"cache:keyShare('fx_walk', nil)", "error in function 'keyShare'."},
        {"CFAnimationCache:merge(walk, walk, nil)", "error in function 'CFAnimationCache_merge'."},
        {"CFAnimationCache:merge(walk, CCNode:create(), 'k')",
         "error in function 'CFAnimationCache_merge'."},
        {"cache:removeAllAnimations(1)", "error in function 'CFAnimationCache_remove'."},
        {"cache:removeAllAnimationsForever(1)",
         "error in function 'CFAnimationCache_remove_forever'."},
        {"cache:removeUnusedAnimation(1)", "error in function 'CFAnimationCache_removeUnuse'."},
        {"cache:removeAnimationForKey(nil)",
         "error in function 'CFAnimationCache_removeAnimationForKey'."},
        {"TypesetUI:setMyColor({})", "error in function 'setMyColor'."},
        {"TypesetUI:setMyColor('1|2', 3)", "error in function 'setMyColor'."},
        {"CFAnimate:create(CCNode:create())", "error in function 'create'."},
        {"act:reverse(1)", "error in function 'reverse'."},
        {"act:registerScriptFrameEventHandler(5)",
         "error in function 'registerScriptFrameEventHandler'."},
        {"act:registerScriptFrameEventHandler(nil)",
         "error in function 'registerScriptFrameEventHandler'."},
        {"QZActionRemove:create(1)", "error in function 'create'."},
        {"QZCameraMoveByZ:create(1)", "error in function 'create'."},
        {"QZCameraMoveByZ:create('a', 1)", "error in function 'create'."},
        {"ChartletEffect:create({})", "error in function 'create'."},
        {"ChartletEffect:create('a.plist', 1)", "error in function 'create'."},
        {"ChartletEffect.create(CCNode, 'a.plist')", "error in function 'create'."},
    };
    for (const Case& c : cases)
    {
        expectError(c.code, c.text);
    }
}

TEST_F(AnimationBindingsTest, DestroyedObjectsRaiseTheSelfErrors)
{
    ASSERT_EQ(errorOf("walk = CFAnimation:create(walkPath) act = CFAnimate:create(walk) "
                      "cache = CFAnimationCache:sharedAnimationCache()"),
              "");
    // the animation and the action were never kept: they go with the frame's pool
    enginetest::drainPool();
    // The cache is a singleton and not part of the frame's pool, so it has to be destroyed
    // separately. The global still holds its box, now without an object.
    CFAnimationCache::purgeSharedAnimationCache();
    // The arguments are well formed here, so the destroyed object is what gets reported. The four
    // remove functions name 'cache' instead of 'self', and they use the script's method name,
    // unlike their argument errors.
    struct Case
    {
        const char* code;
        const char* text;
    } cases[] = {
        {"walk:getDuration()", "invalid 'self' in function 'getDuration'"},
        {"walk:setLoops(2)", "invalid 'self' in function 'setLoops'"},
        {"walk:getCutAnimation(0, 0)", "invalid 'self' in function 'getCutAnimation'"},
        {"act:reverse()", "invalid 'self' in function 'reverse'"},
        {"act:registerScriptFrameEventHandler(function() end)",
         "invalid 'self' in function 'registerScriptFrameEventHandler'"},
        {"cache:animationForKey('fx_walk', true)", "invalid 'self' in function 'animationForKey'"},
        {"cache:keyShare('a', 'b')", "invalid 'self' in function 'keyShare'"},
        {"cache:removeAllAnimations()", "invalid 'cache' in function 'removeAllAnimations'"},
        {"cache:removeAllAnimationsForever()",
         "invalid 'cache' in function 'removeAllAnimationsForever'"},
        {"cache:removeUnusedAnimation()", "invalid 'cache' in function 'removeUnusedAnimation'"},
        {"cache:removeAnimationForKey('fx_walk')",
         "invalid 'cache' in function 'removeAnimationForKey'"},
    };
    for (const Case& c : cases)
    {
        expectError(c.code, c.text);
    }
}

TEST_F(AnimationBindingsTest, ChartletEffectIsANodeMadeFromItsSettingsFile)
{
    // Made before the effect, because the message is logged while the effect is being created.
    gctest::LogCapture log;
    EXPECT_EQ(errorOf("effect = ChartletEffect:create('effects/none.plist')"), "");
    EXPECT_EQ(valueOf("tolua.type(effect)"), "ChartletEffect");
    // settings that cannot be read give an empty rectangle, not an error
    EXPECT_EQ(valueOf("effect:getContentSize().width"), "0");
    EXPECT_TRUE(log.contains("ChartletEffect: no settings in")) << log.text();
    // TearDown() clears walk, cache and act but not this global, so the test drops it itself.
    errorOf("effect = nil");
}

} // namespace
