/*
 * Drives a CCKeypadDispatcher directly with back and menu messages and checks who hears them.
 * KeyLog delegates append their name and the key to the shared g_keys, so one vector shows both
 * who was called and in what order; both tests clear it before they start. The second test has one
 * delegate remove another from inside its own callback.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "CCKeypadDispatcher.h"

using namespace cocos2d;

namespace {

std::vector<std::string> g_keys;

class KeyLog : public CCObject, public CCKeypadDelegate
{
public:
    explicit KeyLog(const std::string& name)
        : m_name(name)
    {}
    void keyBackClicked() override
    {
        g_keys.push_back(m_name + ":back");
        // The removal runs while the dispatcher is still going through its delegates, which is the
        // case under test.
        if (m_dispatcher && m_removeOnBack)
            m_dispatcher->removeDelegate(m_removeOnBack);
    }
    void keyMenuClicked() override { g_keys.push_back(m_name + ":menu"); }

    CCKeypadDispatcher* m_dispatcher = nullptr;
    CCKeypadDelegate* m_removeOnBack = nullptr;

private:
    std::string m_name;
};

using Keys = std::vector<std::string>;

} // namespace

TEST(KeypadDispatcher, EveryDelegateHearsTheKeyInTheOrderAdded)
{
    g_keys.clear();
    CCKeypadDispatcher* dispatcher = new CCKeypadDispatcher();
    EXPECT_FALSE(dispatcher->dispatchKeypadMSG(kTypeBackClicked)) << "nobody to tell";

    KeyLog* a = new KeyLog("a");
    KeyLog* b = new KeyLog("b");
    // Read before the adds: adding a twice must raise its count by one, not two.
    unsigned int before = a->retainCount();
    dispatcher->addDelegate(a);
    dispatcher->addDelegate(b);
    dispatcher->addDelegate(a); // once is enough
    EXPECT_EQ(a->retainCount(), before + 1);

    EXPECT_TRUE(dispatcher->dispatchKeypadMSG(kTypeBackClicked));
    EXPECT_TRUE(dispatcher->dispatchKeypadMSG(kTypeMenuClicked));
    EXPECT_EQ(g_keys, (Keys{"a:back", "b:back", "a:menu", "b:menu"}));

    dispatcher->removeDelegate(a);
    EXPECT_EQ(a->retainCount(), before);
    // b is still registered here; the test's own reference from new keeps it valid until its
    // release below.
    dispatcher->release();
    a->release();
    b->release();
}

TEST(KeypadDispatcher, DelegateRemovedWhileAKeyIsDispatchedHearsNoMore)
{
    g_keys.clear();
    CCKeypadDispatcher* dispatcher = new CCKeypadDispatcher();
    KeyLog* closer = new KeyLog("closer");
    KeyLog* victim = new KeyLog("victim");
    closer->m_dispatcher = dispatcher;
    closer->m_removeOnBack = victim;
    // closer goes first so that it removes victim before victim's turn in the same dispatch.
    dispatcher->addDelegate(closer);
    dispatcher->addDelegate(victim);
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    dispatcher->dispatchKeypadMSG(kTypeMenuClicked);
    EXPECT_EQ(g_keys, (Keys{"closer:back", "closer:menu"}));
    dispatcher->release();
    closer->release();
    victim->release();
}
