#include "world/animation/CFAnimationCache.h"

#include <stdio.h>
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "services/PlatformInvoke.h"
#include "world/animation/CFAnimation.h"
#include "world/animation/ClipFrame.h"
#include "world/animation/QZSpriteBatchNode.h"

USING_NS_CC;

namespace QZRM {

namespace {

// The file path of a key is built in a buffer of this size, terminator included.
const size_t kPathBufferSize = 256;
const unsigned int kMergedFrameCapacity = 29;

CFAnimationCache* s_pSharedAnimationCache = NULL;
CFAnimation* s_pNullFrameAnimation = NULL;

// Only the exact zero rectangle counts as empty: (5, 5, 0, 0) has no area but still passes as a
// set box.
bool isEmptyRect(const CCRect& rect)
{
    return rect.equals(CCRectZero);
}

} // namespace

CFAnimationCache* CFAnimationCache::sharedAnimationCache()
{
    if (!s_pSharedAnimationCache)
    {
        s_pSharedAnimationCache = new CFAnimationCache();
    }
    return s_pSharedAnimationCache;
}

void CFAnimationCache::purgeSharedAnimationCache()
{
    CC_SAFE_RELEASE_NULL(s_pSharedAnimationCache);
}

CFAnimation* CFAnimationCache::sharedNullFrameAnimation()
{
    return s_pNullFrameAnimation;
}

bool CFAnimationCache::animationNullFrame(CFAnimation* animation)
{
    // Identity decides, not the frame count: another animation without frames gives false.
    return animation != NULL && animation == s_pNullFrameAnimation;
}

const char* CFAnimationCache::animationFolder()
{
    return PlatformInvoke::animationFolder();
}

CFAnimationCache::CFAnimationCache()
    : m_pAnimations(new CCDictionary())
{
    CC_SAFE_RELEASE(s_pNullFrameAnimation);
    s_pNullFrameAnimation = CFAnimation::create();
    // create() returns an autoreleased object, so the static pointer needs a reference of its own;
    // the destructor gives it back.
    s_pNullFrameAnimation->retain();
}

CFAnimationCache::~CFAnimationCache()
{
    CCLog("deallocing CFAnimationCache.");
    CC_SAFE_RELEASE(m_pAnimations);
    CC_SAFE_RELEASE_NULL(s_pNullFrameAnimation);
}

CFAnimation* CFAnimationCache::lookUp(const char* key)
{
    // A std::string cannot be built from a null pointer, so a null key is a miss here.
    return key ? (CFAnimation*)m_pAnimations->objectForKey(std::string(key)) : NULL;
}

void CFAnimationCache::store(CFAnimation* animation, const char* key, bool keep)
{
    m_pAnimations->setObject(animation, std::string(key), keep ? 1 : 0);
}

CFAnimation* CFAnimationCache::animationForKey(const char* key, bool load, bool keep)
{
    CFAnimation* animation = lookUp(key);
    if (animation || !load || !key)
    {
        return animation;
    }
    loadAnimation(key, keep);
    // The second lookup is still null when the file is missing or the key was refused.
    return lookUp(key);
}

bool CFAnimationCache::pathForKey(const char* key, std::string* path)
{
    char buffer[kPathBufferSize];
    int length = snprintf(buffer, sizeof(buffer), "%s%s.amj", animationFolder(), key ? key : "");
    // snprintf returns the length the whole text needs, so 256 or more means it was cut. With
    // "animate/" (8) and ".amj" (4), a key of 243 characters gives 255 and just fits.
    if (length < 0 || (size_t)length >= sizeof(buffer))
    {
        return false;
    }
    path->assign(buffer, length);
    return true;
}

void CFAnimationCache::loadAnimation(const char* key, bool keep)
{
    if (!key || !*key)
    {
        return;
    }
    std::string path;
    if (!pathForKey(key, &path))
    {
        // a cut path would name another file
        CCLog("CFAnimationCache::loadAnimation key is too long: %s", key);
        return;
    }
    if (!CCFileUtils::sharedFileUtils()->isFileExist(path.c_str()) || lookUp(key))
    {
        return;
    }
    CFAnimation* animation = CFAnimation::create(path.c_str());
    // a broken file is stored as the null-frame animation, so it is not read again
    store(animation ? animation : s_pNullFrameAnimation, key, keep);
}

CFAnimation* CFAnimationCache::keyShare(const char* key, const char* otherKey)
{
    CFAnimation* animation = lookUp(key);
    if (!animation || !otherKey || !*otherKey)
    {
        return NULL;
    }
    // Both keys now lead to the same object, so a change made through one shows through the other.
    store(animation, otherKey, false);
    return animation;
}

void CFAnimationCache::removeAllAnimations(bool forever)
{
    m_pAnimations->removeAllObjects(forever);
}

void CFAnimationCache::removeUnusedAnimation() {}

void CFAnimationCache::removeAnimationForKey(const char* key)
{
    if (key)
    {
        m_pAnimations->removeObjectForKey(std::string(key));
    }
}

CFAnimation* CFAnimationCache::mergeAnimations(CFAnimation* a, CFAnimation* b)
{
    if (!b || animationNullFrame(b))
    {
        // The inputs are returned as they are, not copied, so altering the result here would alter
        // a shared animation.
        return a;
    }
    // an animation without frames has no texture to lend the merged frames
    if (!a || animationNullFrame(a) || a->getFrameCount() == 0)
    {
        return b;
    }
    CCTexture2D* texture = a->getFrameAt(0)->getBatchNode()->getTexture();
    CCArray* frames = CCArray::createWithCapacity(a->getFrameCount());
    for (unsigned int i = 0; i < a->getFrameCount(); ++i)
    {
        // The result follows a's length: 5 frames merged with 3 give 5, the last two with a's
        // clips alone, and 5 merged with 7 also give 5.
        ClipFrame* fa = a->getFrameAt(i);
        // b's frames end earlier when it is the shorter: a's frames go on alone
        ClipFrame* fb = b->getFrameAt(i);
        ClipFrame* frame = ClipFrame::create(texture, fa->getDelay(), kMergedFrameCapacity);
        if (!frame)
        {
            continue;
        }
        frame->setHeight(fa->getHeight());
        frame->addClipCopies(fa->getClips());
        if (fb)
        {
            frame->addClipCopies(fb->getClips());
        }
        // Clips with equal z orders stay in order of arrival, so b's clips, added second, come out
        // above a's.
        frame->sortAllChildren();
        frame->updateFrameRect();
        frames->addObject(frame);
    }
    CFAnimation* result = CFAnimation::create(frames, 1.0f, 1);
    result->setHitBox(!isEmptyRect(a->getHitBox()) ? a->getHitBox() : b->getHitBox());
    result->setOffPoints(a->getOffPoints() ? a->getOffPoints() : b->getOffPoints());
    return result;
}

CFAnimation* CFAnimationCache::merge(CFAnimation* a, CFAnimation* b, const char* key)
{
    CFAnimation* result = mergeAnimations(a, b);
    if (!result || !key)
    {
        return result;
    }
    CFAnimationCache* cache = sharedAnimationCache();
    // If the key is taken, the fresh merge is dropped and the stored entry is returned, so callers
    // using one key share one object.
    if (!cache->lookUp(key))
    {
        cache->store(result, key, false);
    }
    return cache->lookUp(key);
}

} // namespace QZRM
