/*
 * Keeps loaded textures in one dictionary under their full path, so a file asked for twice yields
 * the same GL texture. A synchronous load reads, decodes and uploads in one call on the caller's
 * thread, handing the decoder's rows to the texture band by band. An asynchronous load goes
 * through a queue to a background thread that reads and decodes; a per-frame step on the main
 * thread takes finished results, makes the textures and tells target and script. A pending count,
 * touched by the main thread alone, decides when that step is scheduled, so it must go up once per
 * request and down once per result.
 */
#include "CCTextureCache.h"

#include <limits.h>
#include <stdio.h>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCLuaEngine.h"
#include "CCScheduler.h"
#include "CCString.h"
#include "CCTexturePVR.h"
#include "ccMacros.h"
#include "base/image/ImageCodec.h"
#include "engine_changes/resource/TextureFileKind.h"

NS_CC_BEGIN

namespace {

CCTextureCache* s_pSharedTextureCache = NULL;

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The cast needs the picture kinds of both enums to share the same numbers; PVR is singled out
// because it has no counterpart to cast to.
CCImage::EImageFormat imageFormatFor(TextureFileKind kind)
{
    return kind.content() == TextureFileKind::kPvr ? CCImage::kFmtUnKnown
                                                   : (CCImage::EImageFormat)kind.content();
}

// The background loader: one thread reading and decoding files, queues in both
// directions. Textures themselves are made on the main thread (GL lives there). Its
// requests wait on a condition variable of this process: a named semaphore would be
// shared with every other client on the machine.
struct AsyncRequest
{
    std::string fullPath;
    // Carried through the thread untouched: the reference is taken in addImageAsync and given back
    // in addImageAsyncCallBack, both on the main thread.
    CCObject* target;
    SEL_CallFuncO selector;
};

// A picture decoded into image, or the bytes of a PVR file; neither when the load failed
// (the loader logged why).
struct AsyncResult
{
    AsyncRequest request;
    // Holds the one reference made by the loader thread; whoever takes the result must release it.
    CCImage* image;
    // A new[] buffer owned by the result until initWithPvrData takes it, or textureForResult
    // deletes it because the texture is already cached.
    unsigned char* pvrData;
    int pvrLength;
};

// Lives as long as the process, as its thread does: a purge of the cache empties the cache,
// not the queues, so a load asked for before it still completes (in the cache that follows).
class AsyncLoader
{
public:
    static AsyncLoader& shared()
    {
        // never deleted: the thread may be decoding when the process ends
        static AsyncLoader* loader = new AsyncLoader();
        return *loader;
    }

    // Main thread only, because the pending count is changed outside the lock. The thread is
    // started by the first request, so a process that never loads asynchronously has none.
    void request(const AsyncRequest& request)
    {
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            if (!m_started)
            {
                m_started = true;
                std::thread(&AsyncLoader::run, this).detach();
            }
            m_requests.push_back(request);
        }
        m_pending++;
        m_wake.notify_one();
    }

    // Never waits for a load: with nothing finished it returns false and leaves out as it was.
    bool takeResult(AsyncResult* out)
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        if (m_results.empty())
        {
            return false;
        }
        *out = m_results.front();
        m_results.pop_front();
        return true;
    }

    // Requests not completed yet. Main thread only.
    int pending() const { return m_pending; }
    void completed() { m_pending--; }

private:
    AsyncLoader()
        : m_started(false)
        , m_pending(0)
    {}

    // Files are handled one at a time in the order asked for, so results come out in that order
    // too.
    void run()
    {
        for (;;)
        {
            AsyncRequest request;
            {
                std::unique_lock<std::mutex> lock(m_requestMutex);
                // The condition is tested before sleeping as well as after waking, so a request
                // queued before the thread got here is not missed and a spurious wake-up does no
                // harm.
                m_wake.wait(lock, [this] { return !m_requests.empty(); });
                request = m_requests.front();
                m_requests.pop_front();
            }
            // Runs with neither lock held: the main thread can queue requests and take results
            // while a large picture is being decoded.
            AsyncResult result = load(request);
            std::lock_guard<std::mutex> lock(m_resultMutex);
            m_results.push_back(result);
        }
    }

    // Runs on the loader thread and makes no GL calls. Each failure returns a result with neither
    // image nor pvrData, which still has to travel back so that the pending count is settled and
    // the target released.
    static AsyncResult load(const AsyncRequest& request)
    {
        AsyncResult result = {request, NULL, NULL, 0};
        const char* path = request.fullPath.c_str();
        TextureFileKind kind = TextureFileKind::forPath(request.fullPath);
        if (kind.content() == TextureFileKind::kPvr)
        {
            result.pvrData = CCTexturePVR::readFileData(path, &result.pvrLength);
            if (!result.pvrData)
            {
                CCLog("%s has no data", path);
            }
            return result;
        }
        bool packed = kind.storage() == TextureFileKind::kLzma;
        // A packed file goes on even when its content kind is not known; only an unpacked one is
        // refused by its path alone.
        if (kind.content() == TextureFileKind::kOther && !packed)
        {
            CCLog("unsupported format %s", path);
            return result;
        }
        // Pictures are read as they are stored: this path does not undo the scramble.
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        int length = 0;
        unsigned char* data = NULL;
        if (packed)
        {
            data = files->getDecodedFileData(path, &length);
        }
        else
        {
            unsigned long size = 0;
            data = files->getFileData(path, "rb", &size);
            // A size beyond int becomes 0 and so takes the same way out as an empty file, instead
            // of turning into a negative or cut-off length.
            length = size > (unsigned long)INT_MAX ? 0 : (int)size;
        }
        if (!data || length <= 0)
        {
            delete[] data;
            CCLog("%s has no data", path);
            return result;
        }
        CCImage* image = new CCImage();
        if (image->initWithFileData(data, length, imageFormatFor(kind), path))
        {
            result.image = image;
        }
        else
        {
            CCLog("can not load %s", path);
            // Drops the only reference, so the half-made image is freed here and the result stays
            // empty.
            image->release();
        }
        delete[] data;
        return result;
    }

    std::mutex m_requestMutex;
    std::condition_variable m_wake;
    std::deque<AsyncRequest> m_requests;
    bool m_started;
    std::mutex m_resultMutex;
    std::deque<AsyncResult> m_results;
    // Counts a request from the moment it is queued until its completion has been reported, so it
    // can be above zero while both queues are empty, for instance during a decode.
    int m_pending;
};

// ETC1 and PVR have no codec here: textureForPicture and addImage send them elsewhere before this
// is asked.
base::ImageCodec::Format codecFormatFor(TextureFileKind kind)
{
    switch (kind.content())
    {
    case TextureFileKind::kPng:
        return base::ImageCodec::kPng;
    case TextureFileKind::kJpeg:
        return base::ImageCodec::kJpeg;
    case TextureFileKind::kTiff:
        return base::ImageCodec::kTiff;
    default:
        return base::ImageCodec::kUnknown;
    }
}

// A picture decoded straight into its texture, a band of rows at a time: the rows are uploaded
// while they are still in the processor's cache, and no copy of the whole picture is made.
class TextureRows : public base::ImageCodec::Rows
{
public:
    explicit TextureRows(CCTexture2D* texture)
        : m_texture(texture)
        , m_textureFailed(false)
    {}

    bool begin(int width, int height, int channels, bool, bool opaque) override
    {
        // Rows are laid out as 4 bytes a pixel, so any other channel count is refused before the
        // texture is set up. Returning false marks the failure as the texture's, which
        // textureForPicture tells apart from a decoding error.
        m_textureFailed = channels != 4 || !m_texture->initForRows((unsigned int)width,
                                                                   (unsigned int)height, opaque);
        // For example, a picture 1024 pixels wide has rows of 4096 bytes, and a band of 16 rows
        // needs a buffer of 65536.
        m_rowBytes = (size_t)width * 4;
        return !m_textureFailed;
    }
    // The buffer only grows, so a shorter last band reuses it. Its contents are overwritten by the
    // next band, so rowsDone must have uploaded one band before the next is asked for.
    unsigned char* rowsAt(int, int count) override
    {
        // the decoder's bands are alike: one buffer serves them all
        if (m_band.size() < m_rowBytes * count)
        {
            m_band.resize(m_rowBytes * count);
        }
        return &m_band[0];
    }
    bool rowsDone(int first, int count) override
    {
        // Reads from the start of the buffer whatever first is, since the buffer holds just the
        // current band; first only says where in the texture it goes.
        m_textureFailed =
            !m_texture->uploadRows((unsigned int)first, (unsigned int)count, &m_band[0]);
        return !m_textureFailed;
    }

    // The picture decoded, the texture could not take it.
    bool textureFailed() const { return m_textureFailed; }

private:
    // Borrowed, not retained: textureForPicture owns it and outlives this object.
    CCTexture2D* m_texture;
    bool m_textureFailed;
    size_t m_rowBytes = 0;
    std::vector<unsigned char> m_band;
};

// The role codes of character pictures in texture keys, for the memory report.
const char* const kCharacterCodes[] = {"zs", "gj", "nm", "yh",        "xy", "zq",
                                       "fb", "xs", "lj", "longjiang", "xl", "my"};

bool isCharacterTexture(const std::string& key)
{
    // The bound comes from the array itself, so a code can be added to the list without touching
    // the loop.
    for (size_t i = 0; i < sizeof(kCharacterCodes) / sizeof(kCharacterCodes[0]); i++)
    {
        if (contains(key, kCharacterCodes[i]))
        {
            return true;
        }
    }
    return false;
}

unsigned long long textureBytes(CCTexture2D* texture, unsigned int bitsPerPixel)
{
    // The cast comes first so that the whole product is 64 bits wide: 32 bits at 16384 x 16384 is
    // 8589934592, too much for 32 bits, and gives 1073741824 bytes. Dividing last keeps formats
    // below 8 bits a pixel from rounding to 0.
    return (unsigned long long)bitsPerPixel * texture->getPixelsWide() * texture->getPixelsHigh() /
           8;
}

} // namespace

CCTextureCache* CCTextureCache::sharedTextureCache()
{
    if (!s_pSharedTextureCache)
    {
        s_pSharedTextureCache = new CCTextureCache();
    }
    return s_pSharedTextureCache;
}

void CCTextureCache::purgeSharedTextureCache()
{
    // Also sets the pointer to null, so the next sharedTextureCache call builds an empty cache.
    // The old one lives on while somebody else still holds a reference, as reportAsyncLoad does.
    CC_SAFE_RELEASE_NULL(s_pSharedTextureCache);
}

CCTextureCache::CCTextureCache()
    : m_nAsyncScriptHandler(0)
    , m_nAsyncLoadedCount(0)
{
    m_pTextures = new CCDictionary();
    // Loads asked for before a purge complete here.
    if (AsyncLoader::shared().pending() > 0)
    {
        scheduleAsyncCompletion(true);
    }
}

CCTextureCache::~CCTextureCache()
{
    if (AsyncLoader::shared().pending() > 0)
    {
        scheduleAsyncCompletion(false);
    }
    unregisterMutiThreadAddTextureScriptHandler();
    CC_SAFE_RELEASE(m_pTextures);
    // Has to follow the release of the dictionary: a rows texture freed by it may leave its GL
    // storage behind as the spare, which would otherwise outlast the cache.
    CCTexture2D::releaseSpareStorage();
}

void CCTextureCache::scheduleAsyncCompletion(bool scheduled)
{
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    SEL_SCHEDULE step = schedule_selector(CCTextureCache::addImageAsyncCallBack);
    if (scheduled)
    {
        // An interval of 0 runs the step every frame, and false means it does not start paused.
        scheduler->scheduleSelector(step, this, 0, false);
    }
    else
    {
        scheduler->unscheduleSelector(step, this);
    }
}

const char* CCTextureCache::description()
{
    // One static buffer serves every call, so the text is valid only until the next one.
    static char text[100];
    snprintf(text, sizeof(text), "<CCTextureCache | Number of textures = %u>",
             m_pTextures->count());
    return text;
}

// The copy holds its own reference to each texture. Until it is released, their retain counts are
// at least 2 and removeUnusedTextures keeps them all.
CCDictionary* CCTextureCache::snapshotTextures()
{
    CCDictionary* snapshot = new CCDictionary();
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pTextures, element)
    {
        snapshot->setObject(element->getObject(), element->getStrKey());
    }
    snapshot->autorelease();
    return snapshot;
}

// Main thread only. A cached texture is handed to the selector before this returns, with no report
// to the script handler. Two requests for one uncached file are both queued and decoded; the
// second then finds the first's texture in textureForResult and its own pixels are dropped.
void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector)
{
    if (!path)
    {
        return;
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (!files->isFileExist(path))
    {
        CCLog("there has not image in assets which path is %s", path);
        return;
    }
    std::string fullPath = files->fullPathFromRelativePath(path);
    CCTexture2D* texture = (CCTexture2D*)m_pTextures->objectForKey(fullPath);
    if (texture)
    {
        if (target && selector)
        {
            (target->*selector)(texture);
        }
        return;
    }
    AsyncLoader& loader = AsyncLoader::shared();
    // Must be asked before request() raises the count: 0 means the step is not running, while
    // anything higher means an earlier request has scheduled it.
    if (loader.pending() == 0)
    {
        scheduleAsyncCompletion(true);
    }
    // The target could otherwise be destroyed while its file is still being decoded.
    CC_SAFE_RETAIN(target);
    AsyncRequest request = {fullPath, target, selector};
    loader.request(request);
}

// Consumes pvrData on every path but leaves image to the caller. The texture returned belongs to
// the cache, and null means that it could not be made.
CCTexture2D* CCTextureCache::textureForResult(const std::string& key, CCImage* image,
                                              unsigned char* pvrData, int pvrLength)
{
    // A synchronous addImage may have loaded the same file meanwhile.
    CCTexture2D* texture = (CCTexture2D*)m_pTextures->objectForKey(key);
    if (texture)
    {
        // initWithPvrData, which would have freed these bytes, is not reached on this path.
        delete[] pvrData;
        return texture;
    }
    texture = new CCTexture2D();
    bool ok =
        pvrData ? texture->initWithPvrData(pvrData, pvrLength) : texture->initWithImage(image);
    if (!ok)
    {
        CCLog("init texture is fail %s", key.c_str());
        texture->release();
        return NULL;
    }
    m_pTextures->setObject(texture, key);
    // The dictionary took its own reference, so this leaves a count of 1: the cache alone holds
    // the texture, which is what removeUnusedTextures looks for.
    texture->release();
    return texture;
}

// One finished load per frame becomes a texture. Every load completes here, the failed ones
// too, so the pending count always comes back to 0 and the scripts hear of each.
void CCTextureCache::addImageAsyncCallBack(float dt)
{
    AsyncResult result;
    // The result's pointers are not set when nothing was taken, so they must not be read past this
    // point.
    if (!AsyncLoader::shared().takeResult(&result))
    {
        return;
    }
    CCTexture2D* texture = NULL;
    if (result.image || result.pvrData)
    {
        texture = textureForResult(result.request.fullPath, result.image, result.pvrData,
                                   result.pvrLength);
    }
    // The pixels have been uploaded or were not needed, and this is null for PVR files and failed
    // loads.
    CC_SAFE_RELEASE(result.image);
    CCObject* target = result.request.target;
    if (target)
    {
        // A failed load does not call the selector; the target is still released below, and the
        // script handler still hears of it.
        if (texture && result.request.selector)
        {
            (target->*result.request.selector)(texture);
        }
        target->release();
    }
    reportAsyncLoad();
}

// The handler runs before the count goes down, so its pending number includes the load being
// reported. With three loads queued together it gets (1, 3), (2, 2) and (3, 1), loaded count
// first, so a pending value of 1 marks the last.
void CCTextureCache::reportAsyncLoad()
{
    // The handler may purge the cache: this object lives until the count is settled.
    retain();
    m_nAsyncLoadedCount++;
    AsyncLoader& loader = AsyncLoader::shared();
    CCLuaEngine* engine = m_nAsyncScriptHandler ? CCLuaEngine::installedEngine() : NULL;
    if (engine)
    {
        engine->executeAsyncTextureEvent(m_nAsyncScriptHandler, m_nAsyncLoadedCount,
                                         loader.pending());
    }
    loader.completed();
    if (loader.pending() == 0)
    {
        // The batch is over: the next one counts from 1 again, and the per-frame step stops until
        // addImageAsync schedules it anew.
        m_nAsyncLoadedCount = 0;
        scheduleAsyncCompletion(false);
    }
    release();
}

void CCTextureCache::registerMutiThreadAddTextureScriptHandler(int nHandler)
{
    unregisterMutiThreadAddTextureScriptHandler();
    m_nAsyncScriptHandler = nHandler;
}

void CCTextureCache::unregisterMutiThreadAddTextureScriptHandler()
{
    // Reset even when no handler is set, so a newly registered handler starts counting from 1 in
    // the middle of a batch too.
    m_nAsyncLoadedCount = 0;
    if (m_nAsyncScriptHandler)
    {
        CCScriptEngineProtocol* engine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (engine)
        {
            engine->removeScriptHandler(m_nAsyncScriptHandler);
        }
        m_nAsyncScriptHandler = 0;
    }
}

// The pointer returned is owned by the cache; a caller that keeps it beyond a removal must retain
// it. Failures are not remembered, so asking again reads the file again.
CCTexture2D* CCTextureCache::addImage(const char* path)
{
    if (!path || !*path)
    {
        return NULL;
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string fullPath = files->fullPathFromRelativePath(path);
    if (fullPath.empty())
    {
        return NULL;
    }
    // Looked up by full path, so different relative paths that resolve to the same file share one
    // texture.
    CCTexture2D* texture = (CCTexture2D*)m_pTextures->objectForKey(fullPath);
    if (texture)
    {
        return texture;
    }
    TextureFileKind kind = TextureFileKind::forPath(fullPath);
    if (kind.content() == TextureFileKind::kPvr)
    {
        return addPVRImage(fullPath.c_str());
    }
    bool scrambled = files->isResourcesScrambled() == 1;
    int size = 0;
    unsigned char* data = NULL;
    if (kind.storage() == TextureFileKind::kLzma && scrambled)
    {
        data = files->getDecodedFileData(fullPath.c_str(), &size);
    }
    else
    {
        unsigned long length = 0;
        data = files->getFileData(fullPath.c_str(), "rb", &length);
        size = length > (unsigned long)INT_MAX ? 0 : (int)length;
        if (data && kind.isScrambledPicture() && scrambled)
        {
            // Works on the buffer in place and writes the new length back to size, which is what
            // the decoder must be given.
            files->unscrambleResourceData(data, size, &size);
        }
    }
    // an empty file goes to the decoder too, which says why it is refused
    texture = data ? textureForPicture(data, size, kind, path) : NULL;
    delete[] data;
    if (!texture)
    {
        return NULL;
    }
    m_pTextures->setObject(texture, fullPath);
    texture->release();
    return texture;
}

// Returns a texture with one reference owned by the caller, or null. It only reads data, which
// addImage frees afterwards.
CCTexture2D* CCTextureCache::textureForPicture(unsigned char* data, int size, TextureFileKind kind,
                                               const char* path)
{
    CCTexture2D* texture = new CCTexture2D();
    bool made;
    if (kind.content() == TextureFileKind::kEtc1)
    {
        // Lives on the stack, so it must not be retained or released; its pixels are uploaded
        // before it goes out of scope.
        CCImage image;
        if (!image.initWithImageData(data, size, imageFormatFor(kind), 0, 0, 8))
        {
            texture->release();
            return NULL;
        }
        made = texture->initWithImage(&image);
    }
    else
    {
        // the decoder's rows go to the texture as they come (CCImage would hold them all)
        TextureRows rows(texture);
        // Asking for RGBA whatever the file stores is what satisfies the 4-channel check in
        // TextureRows::begin.
        bool decoded = base::ImageCodec::decodeRows(data, (size_t)size, codecFormatFor(kind),
                                                    base::ImageCodec::kAlwaysRgba, &rows, path);
        // Bad picture data leaves here without a second message, as the decoder has given its
        // reason. A failure of the texture falls through to the log line below.
        if (!decoded && !rows.textureFailed())
        {
            texture->release();
            return NULL;
        }
        made = decoded;
    }
    if (!made)
    {
        CCLog("cocos2d: Couldn't add image:%s in CCTextureCache", path);
        texture->release();
        return NULL;
    }
    return texture;
}

// addImage passes a path that is already full, other callers may pass a relative one; both are
// resolved here before the lookup.
CCTexture2D* CCTextureCache::addPVRImage(const char* path)
{
    if (!path)
    {
        return NULL;
    }
    std::string key = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    CCTexture2D* texture = (CCTexture2D*)m_pTextures->objectForKey(key);
    if (texture)
    {
        return texture;
    }
    texture = new CCTexture2D();
    if (!texture->initWithPVRFile(key.c_str()))
    {
        CCLog("cocos2d: Couldn't add PVRImage:%s in CCTextureCache", key.c_str());
        texture->release();
        return NULL;
    }
    m_pTextures->setObject(texture, key);
    texture->release();
    return texture;
}

// With a key, a cached texture wins and image is not looked at. Without one, the texture is not
// cached and each call makes a new one.
CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key)
{
    std::string fullKey;
    if (key)
    {
        fullKey = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(key);
        CCTexture2D* cached = (CCTexture2D*)m_pTextures->objectForKey(fullKey);
        if (cached)
        {
            return cached;
        }
    }
    CCTexture2D* texture = new CCTexture2D();
    if (!texture->initWithImage(image))
    {
        CCLog("cocos2d: Couldn't add UIImage in CCTextureCache");
        texture->release();
        return NULL;
    }
    if (key)
    {
        m_pTextures->setObject(texture, fullKey);
    }
    // Unlike the other loaders, this cannot simply release: without a key nothing else holds the
    // texture, so it has to survive until the caller can retain it.
    texture->autorelease();
    return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key)
{
    if (!key)
    {
        return NULL;
    }
    return (CCTexture2D*)m_pTextures->objectForKey(
        CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(key));
}

// Textures retained elsewhere stay alive but are no longer found, so loading such a path again
// makes a second texture beside the first.
void CCTextureCache::removeAllTextures()
{
    m_pTextures->removeAllObjects();
    // Comes after the removal, since textures freed there may themselves leave a spare storage.
    CCTexture2D::releaseSpareStorage();
}

void CCTextureCache::removeUnusedTextures()
{
    // Keys are gathered first and removed afterwards, so the dictionary does not change while it
    // is being walked.
    std::vector<std::string> unused;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pTextures, element)
    {
        // A count of 1 is the dictionary's own reference: nobody else is using the texture.
        if (element->getObject()->retainCount() == 1)
        {
            unused.push_back(element->getStrKey());
        }
    }
    for (size_t i = 0; i < unused.size(); i++)
    {
        m_pTextures->removeObjectForKey(unused[i]);
    }
    // asked for when memory runs short: no storage is kept for later
    CCTexture2D::releaseSpareStorage();
}

void CCTextureCache::removeTexture(CCTexture2D* texture)
{
    if (!texture)
    {
        return;
    }
    CCArray* keys = m_pTextures->allKeysForObject(texture);
    m_pTextures->removeObjectsForKeys(keys);
}

void CCTextureCache::removeTextureForKey(const char* textureKeyName)
{
    if (!textureKeyName)
    {
        return;
    }
    m_pTextures->removeObjectForKey(
        CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(textureKeyName));
}

void CCTextureCache::reloadAllTextures() {}

int CCTextureCache::getTexturesTotalBytes()
{
    unsigned long long total = 0;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pTextures, element)
    {
        CCTexture2D* texture = (CCTexture2D*)element->getObject();
        total += textureBytes(texture, texture->bitsPerPixelForFormat());
    }
    // Limited to what an int can hold: three textures of 1073741824 bytes add up to 3221225472 and
    // are reported as 2147483647.
    return total > (unsigned long long)INT_MAX ? INT_MAX : (int)total;
}

// Logs one line for each character picture and then their sum in units of 1048576 bytes; other
// textures are left out of both.
void CCTextureCache::dumpCachedTextureInfo()
{
    unsigned long long characterBytes = 0;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pTextures, element)
    {
        CCTexture2D* texture = (CCTexture2D*)element->getObject();
        std::string key = element->getStrKey();
        if (!isCharacterTexture(key))
        {
            continue;
        }
        // ETC1 pictures count at their compressed size on the device, 4 bits a pixel, and JPEG
        // ones alike, as the game's memory figures have always been read
        bool compressed = contains(key, ".pkm") || contains(key, ".jpg");
        // At 4 bits, a 1024 x 512 picture counts as 262144 bytes and is logged as 256 KB, whatever
        // format its texture really has.
        unsigned int bpp = compressed ? 4 : texture->bitsPerPixelForFormat();
        unsigned long long bytes = textureBytes(texture, bpp);
        size_t slash = key.rfind('/');
        // Only the part after the last slash is logged; a key without a slash is shown whole.
        std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
        CCLog("cocos2d: \"%s\" rc=%lu id=%lu %lu x %lu @ %ld bpp => %lu KB", name.c_str(),
              (unsigned long)texture->retainCount(), (unsigned long)texture->getName(),
              (unsigned long)texture->getPixelsWide(), (unsigned long)texture->getPixelsHigh(),
              (long)bpp, (unsigned long)(bytes / 1024));
        characterBytes += bytes;
    }
    CCLog("cocos2d:texturecache character memory======%.2f", characterBytes / 1048576.0);
}

NS_CC_END
