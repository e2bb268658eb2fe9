#ifndef APP_MAINGAME_H
#define APP_MAINGAME_H

#include <string>
#include "CCScene.h"

namespace QZRM {

// The game's single root scene. Building it installs the resource decoder and the scramble
// flag into the file layer, adds the root layers (in drawing order: the hidden dynamic layer,
// the map, the UI, the platform bridge) and starts Lua on the first game script. Its update
// pumps the game connection once per frame.
class MainGame : public cocos2d::CCScene
{
public:
    // Creates the scene on the first call (and starts the scripts); the same scene afterwards.
    static MainGame* sharedMainGame();

    virtual ~MainGame();

    // Makes the Lua engine the current script engine, puts the override directory and then
    // the resource root in use on the module path and requires "script/10".
    static void startScripts();

    // The per-frame step: one packet sent, one received packet and one state code handed to
    // the scripts.
    virtual void update(float dt);

    bool isNetPumpEnabled() const { return m_bNetPumpEnabled; }

    // The folder two levels above a resolved path (the resource root of "script/10.dt"); a
    // cut that finds no "/" leaves the text as it is.
    static std::string resourceRootOf(const std::string& resolvedPath);

private:
    MainGame();
    bool init();
    void addRootLayer(cocos2d::CCNode* layer);

    bool m_bNetPumpEnabled;
};

} // namespace QZRM

#endif
