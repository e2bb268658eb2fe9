#ifndef TESTS_ENGINE_SUPPORT_CORETESTSUPPORT_H
#define TESTS_ENGINE_SUPPORT_CORETESTSUPPORT_H

#include <string>
#include <vector>
#include "cocos2d.h"

// Helpers for the engine core tests: a node that records what happens to it,
// and ticking the director's scheduler without a view.
namespace enginetest {

// A node that appends "<name>:<event>" to a shared journal for draw, update, enter, exit,
// cleanup and its destruction.
class JournalNode : public cocos2d::CCNode
{
public:
    static JournalNode* create(const std::string& name, std::vector<std::string>* journal);

    virtual ~JournalNode();
    virtual void draw();
    virtual void update(float dt);
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();

    void tick(float dt);
    void note(const std::string& event);

    std::string name;
    std::vector<std::string>* journal;
};

// One scheduler tick of the shared director (the action manager included).
void tick(float dt);

// Drops the frame's autoreleased objects.
void drainPool();

// A running scene that is not attached to a director's view: nodes added to it run.
cocos2d::CCNode* runningRoot();

// Releases the root made by runningRoot (after onExit and cleanup).
void releaseRunningRoot();

} // namespace enginetest

#endif
