#ifndef UPDATER_RUNMAINGAMEDELEGATE_H
#define UPDATER_RUNMAINGAMEDELEGATE_H

#include <string>

// What the updater asks of the application shell once the update has finished and no notice
// waits for the player: log in (the updater passes "otherChannel").
class runMainGameDelegate
{
public:
    virtual ~runMainGameDelegate() = default;
    virtual void platformLogin(const std::string& channel) = 0;
};

#endif
