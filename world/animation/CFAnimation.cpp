/*
 * Builds animations from a JSON file, a parsed document or an array of frames, and keeps their
 * timing. The create paths all end in initWithFrames, which stores the frames, the delay per unit
 * and the loops and then adds up the frames' delays; that total has to match the frames, so
 * setDelayUnit adds it up again. Copies and cuts get their own copies of the frames, because
 * setDelayUnit changes frames in place.
 */
#include "world/animation/CFAnimation.h"

#include <exception>
#include <string>
#include <json/json.h>
#include "CCArray.h"
#include "CCFileUtils.h"
#include "CCPointArray.h"
#include "CCString.h"
#include "CCZone.h"
#include "base/JSONReader.h"
#include "world/animation/CFAnimationCache.h"
#include "world/animation/ClipFrame.h"

USING_NS_CC;

namespace QZRM {

namespace {

// The animation of a document; *broken tells a document whose members have the wrong
// types (null) from one without frames (the null-frame animation, null without a cache).
CFAnimation* animationOfDocument(const Json::Value& root, bool* broken)
{
    *broken = false;
    try
    {
        // A document without a frames member comes this way too, as a missing member reads as null
        // and has size 0.
        if (root["frames"].size() == 0)
        {
            CCLog("this is a null frames animation");
            return CFAnimationCache::sharedNullFrameAnimation();
        }
        CFAnimation* animation = new CFAnimation();
        // released by the pool also when the reading throws
        animation->autorelease();
        animation->initWithJson(root);
        return animation;
    }
    catch (const std::exception&)
    {
        *broken = true;
        return NULL;
    }
}

} // namespace

CFAnimation* CFAnimation::create(const char* path)
{
    if (!path)
    {
        return NULL;
    }
    const char* fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    CCString* text = CCString::createWithContentsOfFile(fullPath);
    Json::Value root;
    // The text is tested first, so the parser does not run on a file that could not be read.
    bool broken = !text || !base::JSONReader::parse(text->getCString(), root,
                                                    base::JSONReader::kWithComments);
    CFAnimation* animation = broken ? NULL : animationOfDocument(root, &broken);
    if (broken)
    {
        CCLog("animation read json final file is %s", path);
        return NULL;
    }
    return animation;
}

CFAnimation* CFAnimation::createWithJson(const Json::Value& root)
{
    bool broken = false;
    // The flag is not passed on: a malformed document gives the caller null, without the log line
    // that the path version writes.
    return animationOfDocument(root, &broken);
}

CFAnimation* CFAnimation::create(CCArray* frames, float delayPerUnit, unsigned int loops)
{
    CFAnimation* animation = new CFAnimation();
    animation->initWithFrames(frames, delayPerUnit, loops);
    animation->autorelease();
    return animation;
}

CFAnimation* CFAnimation::create()
{
    return create(CCArray::create(), 1.0f, 1);
}

CFAnimation::CFAnimation()
    : m_fTotalDelayUnits(0.0f)
    , m_fDelayPerUnit(0.0f)
    , m_pFrames(NULL)
    , m_bRestoreOriginalFrame(false)
    , m_uLoops(0)
    , m_pOffPoints(NULL)
{}

CFAnimation::~CFAnimation()
{
    CC_SAFE_RELEASE(m_pFrames);
    CC_SAFE_RELEASE(m_pOffPoints);
}

bool CFAnimation::initWithJson(const Json::Value& root)
{
    CCArray* frames = CCArray::create();
    const Json::Value& list = root["frames"];
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
    {
        // a frame whose image cannot be loaded is left out
        ClipFrame* frame = ClipFrame::createWithJson(list[i]);
        if (frame)
        {
            // Leaving out a frame moves the later ones down: if the second of three fails, the
            // third gets index 1. The missing frame's delay does not count in the total either.
            frames->addObject(frame);
        }
    }
    const Json::Value& data = root["data"];
    if (!data.isNull())
    {
        readData(data);
    }
    // One delay unit is one second here, so frames with delays of 0.1 and 0.3 make a pass of 0.4
    // seconds.
    return initWithFrames(frames, 1.0f, 1);
}

void CFAnimation::readData(const Json::Value& data)
{
    // The four numbers are x, y, width and height. A missing rectangle reads as four zeros, since
    // jsoncpp converts null to 0.
    const Json::Value& hurt = data["hurtRect"];
    // the engine's assignment keeps the rectangle when the width or height is negative
    m_hurtRect = CCRect((float)hurt[0].asInt(), (float)hurt[1].asInt(), (float)hurt[2].asInt(),
                        (float)hurt[3].asInt());
    const Json::Value& offsets = data["offPos"];
    if (offsets.isNull())
    {
        return;
    }
    CCPointArray* points = CCPointArray::create(offsets.size());
    for (Json::ArrayIndex i = 0; i < offsets.size(); ++i)
    {
        points->addControlPoint(
            CCPoint((float)offsets[i]["x"].asInt(), (float)offsets[i]["y"].asInt()));
    }
    // Set only once the whole list is read, so a member of the wrong type, which throws, leaves no
    // half-filled list in the animation.
    setOffPoints(points);
}

bool CFAnimation::initWithFrames(CCArray* frames, float delayPerUnit, unsigned int loops)
{
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = loops;
    // The array itself is kept, not a copy, and it has to be in place before the delays are added,
    // as the sum walks m_pFrames.
    setFrames(frames);
    addDelaysOfFrames();
    return true;
}

bool CFAnimation::initWithAnimationFrames(CCArray* frames, float delayPerUnit, unsigned int loops)
{
    // Each frame is copied, so that scaling the delays of one animation leaves the other's timing
    // alone.
    CCArray* copies = CCArray::createWithCapacity(frames ? frames->count() : 0);
    CCObject* frame = NULL;
    CCARRAY_FOREACH(frames, frame)
    {
        CCObject* copy = frame->copy();
        copies->addObject(copy);
        copy->release();
    }
    return initWithFrames(copies, delayPerUnit, loops);
}

void CFAnimation::addDelaysOfFrames()
{
    // Starts again from 0, as setDelayUnit calls this on an animation that already has a total.
    m_fTotalDelayUnits = 0.0f;
    CCObject* frame = NULL;
    CCARRAY_FOREACH(m_pFrames, frame)
    {
        m_fTotalDelayUnits += ((ClipFrame*)frame)->getDelay();
    }
}

void CFAnimation::setFrames(CCArray* frames)
{
    // The total of the delays is not counted again here; initWithFrames does that right after this
    // call.
    if (frames != m_pFrames)
    {
        CC_SAFE_RETAIN(frames);
        CC_SAFE_RELEASE(m_pFrames);
        m_pFrames = frames;
    }
}

unsigned int CFAnimation::getFrameCount()
{
    return m_pFrames ? m_pFrames->count() : 0;
}

ClipFrame* CFAnimation::getFrameAt(int index)
{
    if (index < 0 || (unsigned int)index >= getFrameCount())
    {
        return NULL;
    }
    // The animation still owns the frame; a caller that keeps it longer has to retain it.
    return (ClipFrame*)m_pFrames->objectAtIndex(index);
}

CCRect CFAnimation::getFrameRect(int index)
{
    ClipFrame* frame = getFrameAt(index);
    return frame ? frame->getFrameRect() : CCRectZero;
}

void CFAnimation::setOffPoints(CCPointArray* points)
{
    if (points != m_pOffPoints)
    {
        CC_SAFE_RETAIN(points);
        CC_SAFE_RELEASE(m_pOffPoints);
        m_pOffPoints = points;
    }
}

// Multiplies the present delays, so calls build on each other: 2 and then 3 make each frame 6
// times as long as at first.
void CFAnimation::setDelayUnit(float factor)
{
    CCObject* frame = NULL;
    CCARRAY_FOREACH(m_pFrames, frame)
    {
        ClipFrame* clipFrame = (ClipFrame*)frame;
        clipFrame->setDelay(factor * clipFrame->getDelay());
    }
    // the duration is the frames' time: it changes with them
    addDelaysOfFrames();
}

CFAnimation* CFAnimation::getCutAnimation(int start, int end)
{
    // Both ends belong to the cut: 2 to 4 gives three frames and 3 to 3 gives one. An animation
    // without frames fails for every pair.
    if (start < 0 || start > end || end >= (int)getFrameCount())
    {
        CCLog("CFAnimation::getCutAnimation  cut data is wrong");
        return NULL;
    }
    CCArray* frames = CCArray::createWithCapacity(end - start + 1);
    for (int i = start; i <= end; ++i)
    {
        CCObject* copy = m_pFrames->objectAtIndex(i)->copy();
        frames->addObject(copy);
        copy->release();
    }
    // The total is added up from the cut frames alone. The restore flag, the hurt rectangle and
    // the off points are not carried over.
    return create(frames, m_fDelayPerUnit, m_uLoops);
}

CCObject* CFAnimation::copyWithZone(CCZone* pZone)
{
    // A zone that already holds an object, as when a subclass copies itself, gets that object
    // filled in; otherwise a new one is made, and the caller owns its reference.
    CFAnimation* copy =
        (pZone && pZone->m_pCopyObject) ? (CFAnimation*)pZone->m_pCopyObject : new CFAnimation();
    copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
    copy->m_bRestoreOriginalFrame = m_bRestoreOriginalFrame;
    copy->m_hurtRect = m_hurtRect;
    // Unlike the frames, the list of off points is shared, so a change made to it shows in both
    // animations.
    copy->setOffPoints(m_pOffPoints);
    return copy;
}

} // namespace QZRM
