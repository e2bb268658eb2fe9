/*
 * Turns plist frame lists into sprite frames and hands them out by name. The file loaders find the
 * plist and its texture, then pass both to one dictionary parser, which builds a frame per entry
 * and records format 3 aliases that point to frame names. Frames, aliases and the names of plists
 * already read are three containers created by init, which must run before any other method.
 * Lookups try the frame names first and then follow an alias.
 */
#include "CCSpriteFrameCache.h"

#include <math.h>
#include <vector>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCNS.h"
#include "CCString.h"
#include "CCTextureCache.h"
#include "ccMacros.h"

NS_CC_BEGIN

namespace {

CCSpriteFrameCache* s_pSharedSpriteFrameCache = NULL;

CCDictionary* dictionaryForKey(CCDictionary* dictionary, const char* key)
{
    // A missing key, a null dictionary and a value of another type all come back as null, so
    // callers need a single check.
    return dictionary ? dynamic_cast<CCDictionary*>(dictionary->objectForKey(key)) : NULL;
}

const char* stringForKey(CCDictionary* dictionary, const char* key)
{
    // The result is never null, so it can go straight into the geometry parsers or a std::string
    // even when the key is missing or holds another type.
    CCString* value = dynamic_cast<CCString*>(dictionary->objectForKey(key));
    return value ? value->getCString() : "";
}

// The frame of one entry of a "frames" dictionary; null for an unknown format.
CCSpriteFrame* newFrame(CCDictionary* frameDict, int format, CCTexture2D* texture)
{
    // The frame is returned with the reference from new, which the caller has to release.
    CCSpriteFrame* frame = NULL;
    if (format == 0)
    {
        float x = frameDict->valueForKey("x")->floatValue();
        float y = frameDict->valueForKey("y")->floatValue();
        float w = frameDict->valueForKey("width")->floatValue();
        float h = frameDict->valueForKey("height")->floatValue();
        float ox = frameDict->valueForKey("offsetX")->floatValue();
        float oy = frameDict->valueForKey("offsetY")->floatValue();
        // Taken in float: the most negative int has no positive int to be.
        float ow = fabsf((float)frameDict->valueForKey("originalWidth")->intValue());
        float oh = fabsf((float)frameDict->valueForKey("originalHeight")->intValue());
        // A zero size is only reported; the frame is still built with it.
        if (!ow || !oh)
        {
            CCLog("cocos2d: WARNING: originalWidth/Height not found on the CCSpriteFrame. "
                  "AnchorPoint won't work as "
                  "expected. Regenerate the .plist");
        }
        frame = new CCSpriteFrame();
        frame->initWithTexture(texture, CCRectMake(x, y, w, h), false, CCPointMake(ox, oy),
                               CCSizeMake(ow, oh));
    }
    else if (format == 1 || format == 2)
    {
        CCRect rect = CCRectFromString(stringForKey(frameDict, "frame"));
        // The key is read for format 2 alone; a format 1 frame is never rotated, even if its entry
        // has the key.
        bool rotated = format == 2 && frameDict->valueForKey("rotated")->boolValue();
        CCPoint offset = CCPointFromString(stringForKey(frameDict, "offset"));
        CCSize sourceSize = CCSizeFromString(stringForKey(frameDict, "sourceSize"));
        frame = new CCSpriteFrame();
        frame->initWithTexture(texture, rect, rotated, offset, sourceSize);
    }
    else if (format == 3)
    {
        CCSize spriteSize = CCSizeFromString(stringForKey(frameDict, "spriteSize"));
        CCPoint spriteOffset = CCPointFromString(stringForKey(frameDict, "spriteOffset"));
        CCSize spriteSourceSize = CCSizeFromString(stringForKey(frameDict, "spriteSourceSize"));
        CCRect textureRect = CCRectFromString(stringForKey(frameDict, "textureRect"));
        bool textureRotated = frameDict->valueForKey("textureRotated")->boolValue();
        frame = new CCSpriteFrame();
        // Only the origin comes from textureRect, while the size comes from spriteSize. A
        // textureRect of {{2,4},{30,50}} with a spriteSize of {50,30} gives the rectangle (2, 4,
        // 50, 30).
        frame->initWithTexture(texture,
                               CCRectMake(textureRect.origin.x, textureRect.origin.y,
                                          spriteSize.width, spriteSize.height),
                               textureRotated, spriteOffset, spriteSourceSize);
    }
    return frame;
}

} // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache(void)
{
    // Created on first use and initialised at once, since the constructor leaves the containers
    // null.
    if (!s_pSharedSpriteFrameCache)
    {
        s_pSharedSpriteFrameCache = new CCSpriteFrameCache();
        s_pSharedSpriteFrameCache->init();
    }
    return s_pSharedSpriteFrameCache;
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache(void)
{
    // Clearing the pointer as well lets the next sharedSpriteFrameCache call build a fresh, empty
    // cache.
    CC_SAFE_RELEASE_NULL(s_pSharedSpriteFrameCache);
}

CCSpriteFrameCache::CCSpriteFrameCache()
    : m_pSpriteFrames(NULL)
    , m_pSpriteFramesAliases(NULL)
    , m_pLoadedFileNames(NULL)
{}

CCSpriteFrameCache::~CCSpriteFrameCache()
{
    CC_SAFE_RELEASE(m_pSpriteFrames);
    CC_SAFE_RELEASE(m_pSpriteFramesAliases);
    CC_SAFE_DELETE(m_pLoadedFileNames);
}

bool CCSpriteFrameCache::init(void)
{
    m_pSpriteFrames = new CCDictionary();
    m_pSpriteFramesAliases = new CCDictionary();
    m_pLoadedFileNames = new std::set<std::string>();
    return true;
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* dictionary,
                                                       CCTexture2D* pobTexture)
{
    CCDictionary* metadataDict = dictionaryForKey(dictionary, "metadata");
    CCDictionary* framesDict = dictionaryForKey(dictionary, "frames");
    // A list without metadata is read as format 0.
    int format = metadataDict ? metadataDict->valueForKey("format")->intValue() : 0;
    if (format < 0 || format > 3)
    {
        CCLog("cocos2d: CCSpriteFrameCache: format %d is not supported", format);
        return;
    }
    CCDictElement* element = NULL;
    CCDICT_FOREACH(framesDict, element)
    {
        CCDictionary* frameDict = dynamic_cast<CCDictionary*>(element->getObject());
        std::string frameName = element->getStrKey();
        // A name already in the cache keeps its present frame. The entry is skipped whole, so its
        // aliases are not recorded either.
        if (!frameDict || m_pSpriteFrames->objectForKey(frameName))
        {
            continue;
        }
        if (format == 3)
        {
            CCArray* aliases = dynamic_cast<CCArray*>(frameDict->objectForKey("aliases"));
            // One string object with the frame's name serves as the value for all aliases of this
            // entry.
            CCString* frameKey = CCString::create(frameName);
            CCObject* alias = NULL;
            CCARRAY_FOREACH(aliases, alias)
            {
                CCString* aliasName = dynamic_cast<CCString*>(alias);
                if (!aliasName)
                {
                    continue;
                }
                // The warning does not stop the assignment below, so the alias is set again with
                // the current frame's name.
                if (m_pSpriteFramesAliases->objectForKey(aliasName->getCString()))
                {
                    CCLog("cocos2d: WARNING: an alias with name %s already exists",
                          aliasName->getCString());
                }
                m_pSpriteFramesAliases->setObject(frameKey, aliasName->getCString());
            }
        }
        CCSpriteFrame* frame = newFrame(frameDict, format, pobTexture);
        if (frame)
        {
            m_pSpriteFrames->setObject(frame, frameName);
            // Gives up the reference from new, leaving the dictionary's own.
            // removeUnusedSpriteFrames depends on this: with the extra reference the count would
            // never fall to 1.
            frame->release();
        }
    }
}

// This overload neither checks nor updates the list of loaded plists, so each call reads the file
// again; names already cached are then skipped by the parser.
void CCSpriteFrameCache::addSpriteFramesWithFile(const char* pszPlist, CCTexture2D* pobTexture)
{
    if (!pszPlist)
    {
        return;
    }
    const char* path = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(pszPlist);
    CCDictionary* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
    if (!dict)
    {
        CCLog("cocos2d: CCSpriteFrameCache: cannot read %s", pszPlist);
        return;
    }
    addSpriteFramesWithDictionary(dict, pobTexture);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFileName)
{
    if (!textureFileName)
    {
        return;
    }
    // The texture is loaded first, and without it the plist is not read at all.
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureFileName);
    if (texture)
    {
        addSpriteFramesWithFile(plist, texture);
    }
    else
    {
        CCLog("cocos2d: CCSpriteFrameCache: couldn't load texture file. File not found %s",
              textureFileName);
    }
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* pszPlist)
{
    // Names are compared as the caller wrote them, not as full paths, so two spellings of one file
    // count as two plists.
    if (!pszPlist || m_pLoadedFileNames->count(pszPlist))
    {
        return;
    }
    // Kept as a string of its own because the path is needed again after further calls to the file
    // utilities.
    std::string path = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(pszPlist);
    CCDictionary* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
    if (!dict)
    {
        CCLog("cocos2d: CCSpriteFrameCache: cannot read %s", pszPlist);
        return;
    }
    std::string texturePath;
    CCDictionary* metadataDict = dictionaryForKey(dict, "metadata");
    if (metadataDict)
    {
        texturePath = stringForKey(metadataDict, "textureFileName");
    }
    if (!texturePath.empty())
    {
        // The name is taken relative to the plist's folder: "hud.png" listed in
        // "/res/ui/hud.plist" gives "/res/ui/hud.png".
        texturePath = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(texturePath.c_str(),
                                                                               path.c_str());
    }
    else
    {
        // The texture beside the plist, with the same name.
        texturePath = path;
        // "ui/hud.plist" is cut to "ui/hud" and then becomes "ui/hud.png"; a name without a dot
        // just gets the ending appended.
        size_t dot = texturePath.find_last_of('.');
        if (dot != std::string::npos)
        {
            texturePath.erase(dot);
        }
        texturePath.append(".png");
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
    if (texture)
    {
        addSpriteFramesWithDictionary(dict, texture);
        // Recorded only once the texture has loaded, so a call that failed on a missing texture
        // can be repeated later.
        m_pLoadedFileNames->insert(pszPlist);
    }
    else
    {
        CCLog("cocos2d: CCSpriteFrameCache: Couldn't load texture %s", texturePath.c_str());
    }
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* pobFrame, const char* pszFrameName)
{
    if (!pobFrame || !pszFrameName)
    {
        return;
    }
    // Goes straight to the dictionary, without the check for an existing name that plist entries
    // go through.
    m_pSpriteFrames->setObject(pobFrame, pszFrameName);
}

void CCSpriteFrameCache::removeSpriteFrames(void)
{
    // All three are emptied together: a leftover alias would point to a frame that is gone, and a
    // leftover plist name would keep addSpriteFramesWithFile from reading that list again.
    m_pSpriteFrames->removeAllObjects();
    m_pSpriteFramesAliases->removeAllObjects();
    m_pLoadedFileNames->clear();
}

void CCSpriteFrameCache::removeUnusedSpriteFrames(void)
{
    std::vector<std::string> unused;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pSpriteFrames, element)
    {
        // A count of 1 means that the dictionary holds the only reference, so no sprite, animation
        // or other owner still retains the frame.
        if (element->getObject()->retainCount() == 1)
        {
            unused.push_back(element->getStrKey());
        }
    }
    // The keys are gathered first and removed afterwards, because removing entries during the walk
    // would change the dictionary being walked.
    for (size_t i = 0; i < unused.size(); i++)
    {
        m_pSpriteFrames->removeObjectForKey(unused[i]);
    }
    // A plist whose frames went must be readable again.
    if (!unused.empty())
    {
        // Frames do not record which plist they came from, so the whole list is cleared. Reading a
        // plist again does no harm to frames that stayed, as their names are skipped.
        m_pLoadedFileNames->clear();
    }
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* pszName)
{
    if (!pszName)
    {
        return;
    }
    // An alias takes its target frame with it. Other aliases of that frame stay, and looking one
    // of them up ends in the "not found" log line.
    CCString* key = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(pszName));
    if (key)
    {
        // The frame goes before the alias, because the alias entry holds the string that key
        // points to and removing it may free that string.
        m_pSpriteFrames->removeObjectForKey(key->getCString());
        m_pSpriteFramesAliases->removeObjectForKey(pszName);
    }
    else
    {
        m_pSpriteFrames->removeObjectForKey(pszName);
    }
    m_pLoadedFileNames->clear();
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist)
{
    if (!plist)
    {
        return;
    }
    // The plist is read again to learn which names to remove, so it must still be readable for its
    // frames to go.
    const char* path = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(plist);
    CCDictionary* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
    if (dict)
    {
        removeSpriteFramesFromDictionary(dict);
    }
    // Done even when the plist could not be read, so a later load is not turned away.
    m_pLoadedFileNames->erase(plist);
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(CCDictionary* dictionary)
{
    CCDictionary* framesDict = dictionaryForKey(dictionary, "frames");
    CCDictElement* element = NULL;
    CCDICT_FOREACH(framesDict, element)
    {
        // Removal is by name alone: a frame of the same name that came from another source is
        // removed too.
        m_pSpriteFrames->removeObjectForKey(element->getStrKey());
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture)
{
    std::vector<std::string> keys;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pSpriteFrames, element)
    {
        CCSpriteFrame* frame = (CCSpriteFrame*)element->getObject();
        // getTexture may go to the texture cache for a frame that knows only its file name, so
        // this comparison can cause a load.
        if (frame->getTexture() == texture)
        {
            // Collected for removal after the walk, so that the dictionary does not change while
            // it is being iterated.
            keys.push_back(element->getStrKey());
        }
    }
    for (size_t i = 0; i < keys.size(); i++)
    {
        m_pSpriteFrames->removeObjectForKey(keys[i]);
    }
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* pszName)
{
    if (!pszName)
    {
        return NULL;
    }
    // The frame is returned without an extra reference; a caller that keeps it must retain it, or
    // a later removal may free it.
    CCSpriteFrame* frame = (CCSpriteFrame*)m_pSpriteFrames->objectForKey(pszName);
    if (!frame)
    {
        CCString* key = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(pszName));
        if (key)
        {
            // The alias gives only a name, so the frame behind it may have been removed in the
            // meantime and the result can still be null.
            frame = (CCSpriteFrame*)m_pSpriteFrames->objectForKey(key->getCString());
        }
        if (!frame)
        {
            CCLog("cocos2d: CCSpriteFrameCache: Frame '%s' not found", pszName);
        }
    }
    return frame;
}

NS_CC_END
