// What the UI prototype cache saves: a window copied from its cached prototype beside reading and
// building its description file again, for the sample's main window, its dialog and its two
// grid cells. Both ways must give the same tree (classes, boxes, texts, fonts, colours, picture
// sizes); a difference is reported and fails the run. Prints one line per description with both
// times and their ratio; headless, takes a few seconds.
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
// a window go costs the same however it was made. The machine may be shared: the two ways take
// turns in short rounds and each figure is the median of its rounds.
Timing timeRound(const std::function<void()>& make)
{
    long windows = 0;
    double making = 0, releasing = 0;
    do
    {
        double start = base::Clock::now();
        for (int i = 0; i < kWindowsPerBatch; ++i)
        {
            make();
        }
        making += base::Clock::now() - start;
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
    const std::string copied = treeOf(cache->createWithFile(path));
    CCPoolManager::sharedPoolManager()->pop();
    std::fprintf(stderr, "%s", built.c_str());
    if (built.empty())
    {
        std::fprintf(stderr, "ui_cache_bench: %s builds nothing\n", path);
        return false;
    }
    const bool same = built == copied;
    if (!same)
    {
        std::fprintf(stderr, "ui_cache_bench: %s: the copy differs from a fresh build\n%s\n%s\n",
                     path, built.c_str(), copied.c_str());
    }
    std::vector<double> builds, copies, releases;
    for (int round = 0; round < kRounds; ++round)
    {
        builds.push_back(timeRound([&] { buildFromFile(path); }).make);
        const Timing copy = timeRound([&] { cache->createWithFile(path); });
        copies.push_back(copy.make);
        releases.push_back(copy.release);
    }
    const double build = median(builds);
    const double copy = median(copies);
    std::printf("%-22s read and build %7.3f ms   copy of the prototype %7.3f ms   %5.1fx faster"
                "   (letting one go %7.3f ms, not counted)\n",
                path, build, copy, build / copy, median(releases));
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
