#ifndef WORLD_ANIMATION_CFANIMATIONCACHE_H
#define WORLD_ANIMATION_CFANIMATIONCACHE_H

// CFAnimationCache: the process's loaded animations by key (an ".amj" file name without
// folder and extension), so every sprite playing one animation shares one CFAnimation. A miss
// can load "<folder>/<key>.amj" from the animation folder; a file that fails to load is kept
// as the null-frame animation (one shared empty animation the cache owns), so it is read once.
// Entries stored with the keep mark survive removeAllAnimations(false).

#include <string>
#include "CCObject.h"

namespace cocos2d {
class CCDictionary;
}

namespace QZRM {

class CFAnimation;

class CFAnimationCache : public cocos2d::CCObject
{
public:
    // The cache (and a new null-frame animation) on the first call, the same cache after.
    static CFAnimationCache* sharedAnimationCache();
    // Releases the cache and its null-frame animation; nothing without a cache.
    static void purgeSharedAnimationCache();
    // Null while no cache exists.
    static CFAnimation* sharedNullFrameAnimation();
    // Whether the animation is the null-frame animation (a missing, broken or empty file).
    static bool animationNullFrame(CFAnimation* animation);

    // The folder loads read from, as the platform bridge's selector chooses it at each load
    // (PlatformInvoke::animationFolder): "animate2/" or "animate/".
    static const char* animationFolder();

    virtual ~CFAnimationCache();

    // A stored animation, whatever load and keep say; on a miss with load, the key's file is
    // loaded (stored with the keep mark when keep) and its entry returned. Null for a miss.
    CFAnimation* animationForKey(const char* key, bool load, bool keep);
    // Stores the key's file unless it is missing or the key is stored already: its animation,
    // or the null-frame animation when it cannot be read. A key whose path would not fit the
    // path buffer is refused (logged).
    void loadAnimation(const char* key, bool keep);
    // Stores the animation of key also under otherKey (without the keep mark) and returns it;
    // null, storing nothing, when key is not stored.
    CFAnimation* keyShare(const char* key, const char* otherKey);

    // Kept entries stay unless forever.
    void removeAllAnimations(bool forever);
    // Entries stay: animations are shared and cheap to keep.
    void removeUnusedAnimation();
    void removeAnimationForKey(const char* key);

    // The frame-by-frame union of two animations: each frame of a with copies of its clips
    // and of the clips of b's frame of the same index (while b has frames), on a's timing.
    // The null-frame animation (or null) merged with another gives that other one itself.
    static CFAnimation* mergeAnimations(CFAnimation* a, CFAnimation* b);
    // Merges and stores the result under key unless key is taken; returns the key's entry.
    static CFAnimation* merge(CFAnimation* a, CFAnimation* b, const char* key);

    // The path of a key's file in the current animation folder; false when it does not fit
    // the path buffer.
    static bool pathForKey(const char* key, std::string* path);

private:
    CFAnimationCache();
    CFAnimation* lookUp(const char* key);
    void store(CFAnimation* animation, const char* key, bool keep);

    cocos2d::CCDictionary* m_pAnimations;
};

} // namespace QZRM

#endif
