/*
 * Gives engine tests a node that journals its callbacks, and stands in for the parts of a main
 * loop they need: scheduler ticks, draining the autorelease pool and a running root. The root is
 * one shared node, built on first request and again after a release.
 */
#include "engine/support/CoreTestSupport.h"

USING_NS_CC;

namespace enginetest {

JournalNode* JournalNode::create(const std::string& name, std::vector<std::string>* journal)
{
    JournalNode* node = new JournalNode();
    node->name = name;
    // The journal is borrowed, so it must outlive the node, whose destructor still writes to it.
    node->journal = journal;
    node->autorelease();
    return node;
}

JournalNode::~JournalNode()
{
    note("deleted");
}

void JournalNode::note(const std::string& event)
{
    if (journal)
    {
        journal->push_back(name + ":" + event);
    }
}

void JournalNode::draw()
{
    note("draw");
}

void JournalNode::update(float dt)
{
    note("update");
}

void JournalNode::tick(float dt)
{
    note("tick");
}

void JournalNode::onEnter()
{
    // The base class enters the children first, so their events come before this node's own.
    CCNode::onEnter();
    note("enter");
}

void JournalNode::onExit()
{
    CCNode::onExit();
    note("exit");
}

void JournalNode::cleanup()
{
    CCNode::cleanup();
    note("cleanup");
}

void tick(float dt)
{
    CCDirector::sharedDirector()->getScheduler()->update(dt);
}

void drainPool()
{
    CCPoolManager::sharedPoolManager()->pop();
}

static CCNode* s_root = NULL;

CCNode* runningRoot()
{
    if (!s_root)
    {
        s_root = new CCNode();
        s_root->onEnter();
        s_root->onEnterTransitionDidFinish();
    }
    return s_root;
}

void releaseRunningRoot()
{
    if (s_root)
    {
        s_root->onExit();
        s_root->cleanup();
        s_root->removeAllChildrenWithCleanup(true);
        s_root->release();
        // Cleared so that the next runningRoot builds a new node.
        s_root = NULL;
    }
}

} // namespace enginetest
