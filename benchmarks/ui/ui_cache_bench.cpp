// What the UI prototype cache saves: a window copied from its cached prototype beside the same
// window when its prototype is not cached (the cache reads the description file, builds the
// prototype and copies it), and beside reading and building the description alone, for the
// sample's main window, its dialog and its two grid cells. All ways must give the same tree
// (classes, boxes, texts, fonts, colours, picture sizes); a difference is reported and fails the
// run. Prints one line per description with the times and ratios; headless, takes a few seconds.
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLabelTTF.h"
#include "CCAutoreleasePool.h"
#include "CCSprite.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "ui/GameUI.h"
#include "ui/GameUICache.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

USING_NS_CC;

namespace {

const int kRounds = 15;
const double kSecondsPerRound = 0.1;
const int kWindowsPerBatch = 20;

struct Timing
{
    double make;    // milliseconds to make one window
    double release; // milliseconds to let one go
};

// Windows are made in batches and let go after each batch, each part timed on its own: letting
// a window go costs the same however it was made. Before each batch (untimed) the cache is made
// ready for the way measured, and after it emptied of what the batch put there. The machine may be shared: the ways take turns in short rounds and
// each figure is the median of its rounds.
Timing timeRound(const std::function<void()>& prepare, const std::function<void()>& make,
                 const std::function<void()>& finish)
{
    long windows = 0;
    double making = 0, releasing = 0;
    do
    {
        prepare();
        double start = base::Clock::now();
        for (int i = 0; i < kWindowsPerBatch; ++i)
        {
            make();
        }
        making += base::Clock::now() - start;
        finish();
        start = base::Clock::now();
        CCPoolManager::sharedPoolManager()->pop();
        releasing += base::Clock::now() - start;
        windows += kWindowsPerBatch;
    } while (making < kSecondsPerRound);
    return Timing{1000.0 * making / windows, 1000.0 * releasing / windows};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What a fresh build does: read the file, parse it and build its first element.
QZRM::GameUI* buildFromFile(const char* path)
{
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    CCString* text = CCString::createWithContentsOfFile(fullPath.c_str());
    if (!text)
    {
        return NULL;
    }
    Json::Value root;
    std::string errors;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string& content = text->m_sString;
    if (!reader->parse(content.data(), content.data() + content.size(), &root, &errors))
    {
        return NULL;
    }
    return QZRM::GameUI::createUIFromJson(root["GameUIs"][0], NULL);
}

void describe(CCNode* node, int depth, std::ostringstream& out)
{
    out << std::string(depth * 2, ' ') << typeid(*node).name() << " z" << node->getZOrder()
        << " tag" << node->getTag() << " at " << node->getPositionX() << "," << node->getPositionY()
        << " size " << node->getContentSize().width << "x" << node->getContentSize().height
        << " anchor " << node->getAnchorPoint().x << "," << node->getAnchorPoint().y << " scale "
        << node->getScaleX() << "," << node->getScaleY() << " rotation " << node->getRotation()
        << (node->isVisible() ? "" : " hidden");
    if (CCRGBAProtocol* colours = dynamic_cast<CCRGBAProtocol*>(node))
    {
        const ccColor3B colour = colours->getColor();
        out << " colour " << (int)colour.r << "," << (int)colour.g << "," << (int)colour.b
            << " opacity " << (int)colours->getOpacity();
    }
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node))
    {
        out << " font " << label->getFontName() << " " << label->getFontSize();
    }
    if (CCLabelProtocol* label = dynamic_cast<CCLabelProtocol*>(node))
    {
        out << " text \"" << (label->getString() ? label->getString() : "") << "\"";
    }
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(node))
    {
        const CCRect rect = sprite->getTextureRect();
        out << " rect " << rect.origin.x << "," << rect.origin.y << "," << rect.size.width << ","
            << rect.size.height;
        if (CCTexture2D* texture = sprite->getTexture())
        {
            out << " picture " << texture->getPixelsWide() << "x" << texture->getPixelsHigh();
        }
    }
    out << "\n";
    CCObject* child = NULL;
    CCARRAY_FOREACH(node->getChildren(), child)
    {
        describe((CCNode*)child, depth + 1, out);
    }
}

std::string treeOf(CCNode* node)
{
    std::ostringstream out;
    if (node)
    {
        describe(node, 0, out);
    }
    return out.str();
}

// Prints both times; false when the two ways give different trees or nothing.
bool compare(const char* path)
{
    QZRM::GameUICache* cache = QZRM::GameUICache::sharedGameUICache();
    const std::string built = treeOf(buildFromFile(path));
    const std::string uncached = treeOf(cache->createWithFile(path));
    const std::string copied = treeOf(cache->createWithFile(path));
    cache->removeAllCaches();
    CCPoolManager::sharedPoolManager()->pop();
    if (built.empty())
    {
        std::fprintf(stderr, "ui_cache_bench: %s builds nothing\n", path);
        return false;
    }
    const bool same = built == uncached && built == copied;
    if (!same)
    {
        std::fprintf(stderr, "ui_cache_bench: %s: copies differ from a fresh build\n%s\n%s\n%s\n",
                     path, built.c_str(), uncached.c_str(), copied.c_str());
    }
    const auto nothing = [] {};
    const auto emptyCache = [&] { cache->removeAllCaches(); };
    const auto cachePrototype = [&] {
        cache->createWithFile(path);
        CCPoolManager::sharedPoolManager()->pop();
    };
    const auto buildAlone = [&] { buildFromFile(path); };
    const auto uncachedCopy = [&] {
        cache->removeAllCaches();
        cache->createWithFile(path);
    };
    const auto cachedCopy = [&] { cache->createWithFile(path); };
    std::vector<double> builds, misses, copies, releases;
    for (int round = 0; round < kRounds; ++round)
    {
        builds.push_back(timeRound(nothing, buildAlone, nothing).make);
        misses.push_back(timeRound(nothing, uncachedCopy, emptyCache).make);
        const Timing copy = timeRound(cachePrototype, cachedCopy, nothing);
        copies.push_back(copy.make);
        releases.push_back(copy.release);
    }
    cache->removeAllCaches();
    const double build = median(builds);
    const double miss = median(misses);
    const double copy = median(copies);
    std::printf("%-22s copy of the cached prototype %7.3f ms   not cached %7.3f ms (%5.1fx)   "
                "read and build alone %7.3f ms (%5.1fx)   letting one go %7.3f ms (not counted)\n",
                path, copy, miss, miss / copy, build, build / copy, median(releases));
    return same;
}

} // namespace

int main()
{
    // missing pictures and fonts would be logged on every build
    base::Log::setSink([](const std::string&) {});
    if (!CCEGLView::createSharedOpenGLView(kCCEGLViewHeadless, 1136, 640, "ui_cache_bench"))
    {
        std::fprintf(stderr, "ui_cache_bench: no headless GL\n");
        return 1;
    }
    CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
    CCFileUtils::sharedFileUtils()->setResourceRootPath(SAMPLE_PACKAGE "/");
    // the sample's pictures are stored scrambled, as the game reads them
    CCFileUtils::sharedFileUtils()->setResourcesScrambled(1);
    bool same = true;
    for (const char* path : {"ui/sample_window.json", "ui/sample_dialog.json",
                             "ui/sample_item.json", "ui/sample_skill.json"})
    {
        same = compare(path) && same;
    }
    QZRM::GameUICache::purgeGameUICache();
    CCTextureCache::purgeSharedTextureCache();
    return same ? 0 : 1;
}
