// The script interface of the effect classes: each class with its Lua base, its functions'
// results and the argument errors with their own texts.
#include <gtest/gtest.h>

#include <string>

#include "bindings/support/LuaBindingTest.h"
#include "common/LogCapture.h"

namespace {

using bindingstest::LuaBindingTest;

class EffectBindingsTest : public LuaBindingTest
{
};

TEST_F(EffectBindingsTest, ChartletEffectIsANodeMadeFromItsSettingsFile)
{
    gctest::LogCapture log;
    EXPECT_EQ(errorOf("effect = ChartletEffect:create('effects/none.plist')"), "");
    EXPECT_EQ(valueOf("tolua.type(effect)"), "ChartletEffect");
    EXPECT_EQ(valueOf("effect.addChild == CCNode.addChild"), "true");
    // settings that cannot be read give an empty rectangle, not an error
    EXPECT_EQ(valueOf("effect:getContentSize().width"), "0");
    EXPECT_TRUE(log.contains("ChartletEffect: no settings in")) << log.text();

    struct Case
    {
        const char* code;
        const char* text;
    } cases[] = {
        {"ChartletEffect:create({})", "error in function 'create'."},
        {"ChartletEffect:create('a.plist', 1)", "error in function 'create'."},
        {"ChartletEffect.create(CCNode, 'a.plist')", "error in function 'create'."},
    };
    for (const Case& c : cases)
    {
        expectError(c.code, c.text);
    }
}

} // namespace
