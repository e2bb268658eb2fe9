#ifndef UI_GAMEUICACHE_H
#define UI_GAMEUICACHE_H

#include "CCObject.h"

namespace cocos2d {
class CCDictionary;
}

namespace QZRM {

class GameUI;

// The widget prototypes of UI description files: each file is read and built once, kept
// under its full path, and every request after that costs one copy of the prototype. The
// prototypes are never shown. Emptied on map changes and when the root scene goes away.
class GameUICache : public cocos2d::CCObject
{
public:
    static GameUICache* sharedGameUICache();
    static void purgeGameUICache();

    virtual ~GameUICache();

    // A copy of the file's root widget (autoreleased), or null. The path is a resource path
    // (downloaded resources first). A file that cannot be read, does not parse or holds a
    // member of the wrong type is logged with its path and builds nothing; it is read again
    // next time.
    GameUI* createWithFile(const char* path);

    // Forgets every prototype: the next request reads its file again.
    void removeAllCaches();

    unsigned int prototypeCount();

    // True while a prototype is being copied: its parts are never shown or changed, so a
    // copy may take some of them later, when first needed.
    static bool isCopyingPrototype();

private:
    GameUICache();
    GameUI* buildPrototype(const char* path, const char* fullPath);

    cocos2d::CCDictionary* m_pPrototypes;
};

} // namespace QZRM

#endif
