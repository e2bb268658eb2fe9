// What loading textures costs: a large PNG with alpha, one without and a JPEG through the
// texture cache's addImage (read, decode, upload) beside decoding the same bytes alone (goal: at
// most 1.1 times as long), and an ETC1 picture decoded in software and
// uploaded as RGB beside uploading it compressed (which this machine's GL can, the device's
// GPU not; Mesa keeps the blocks as they are and decodes when it samples). Prints one line per
// measurement with its ratio; headless, takes about half a minute.
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "benchmarks/BenchmarkLoop.h"
#include "base/Log.h"
#include "etc1.h"

#include <GLES2/gl2.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

const int kSide = 2048;
const double kSecondsPerMeasurement = 0.2;

double millisecondsPerRun(const std::function<void()>& step)
{
    return 1000.0 * benchmarks::secondsPerRun(kSecondsPerMeasurement, step, 3);
}

// A picture with smooth and noisy parts, so that neither decoder has it easy; its alpha runs
// from clear to opaque across it.
std::vector<unsigned char> picturePixels()
{
    std::vector<unsigned char> rgba((size_t)kSide * kSide * 4);
    unsigned seed = 1;
    for (int y = 0; y < kSide; y++)
    {
        for (int x = 0; x < kSide; x++)
        {
            seed = seed * 1664525u + 1013904223u;
            unsigned char* p = &rgba[((size_t)y * kSide + x) * 4];
            p[0] = (unsigned char)(x / 8);
            p[1] = (unsigned char)(y / 8);
            p[2] = (unsigned char)((x * y) >> 12) ^ (unsigned char)((seed >> 24) & 15);
            p[3] = (unsigned char)((x + y) / 16);
        }
    }
    return rgba;
}

std::vector<unsigned char> readAll(const std::string& path)
{
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
    std::vector<unsigned char> bytes(data, data + size);
    delete[] data;
    return bytes;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two loads taken in turn, one of each a round, so that a machine whose speed drifts
// weighs on both alike; the ratio is taken round by round. Medians of kRounds rounds.
void comparePicture(const char* kind, const std::string& path)
{
    const int kRounds = 15;
    std::vector<unsigned char> bytes = readAll(path);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    auto viaCache = [&] {
        cache->removeTextureForKey(path.c_str());
        cache->addImage(path.c_str());
        glFinish();
    };
    auto decodeOnly = [&] {
        CCImage image;
        image.initWithImageData(&bytes[0], (int)bytes.size(), CCImage::kFmtUnKnown);
    };
    std::vector<double> cacheTimes, decodeTimes, ratios;
    for (int round = 0; round < kRounds; round++)
    {
        double a = millisecondsPerRun(viaCache);
        double b = millisecondsPerRun(decodeOnly);
        cacheTimes.push_back(a);
        decodeTimes.push_back(b);
        ratios.push_back(a / b);
    }
    cache->removeTextureForKey(path.c_str());
    std::printf("%-8s %dx%d  addImage %8.1f ms   decode alone %8.1f ms   addImage / decode %5.2f "
                "(goal <= 1.10)\n",
                kind, kSide, kSide, median(cacheTimes), median(decodeTimes), median(ratios));
}

void compareEtc1()
{
    // random blocks: every bit pattern decodes
    std::vector<unsigned char> pkm(ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(kSide, kSide));
    etc1_pkm_format_header(&pkm[0], kSide, kSide);
    unsigned seed = 7;
    for (size_t i = ETC_PKM_HEADER_SIZE; i < pkm.size(); i++)
    {
        seed = seed * 1664525u + 1013904223u;
        pkm[i] = (unsigned char)(seed >> 24);
    }
    double software = millisecondsPerRun([&] {
        CCImage image;
        image.initWithImageData(&pkm[0], (int)pkm.size(), CCImage::kFmtEtc1);
        CCTexture2D* texture = new CCTexture2D();
        texture->initWithImage(&image);
        glFinish();
        texture->release();
    });
    double compressed = millisecondsPerRun([&] {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, ETC1_RGB8_OES, kSide, kSide, 0,
                               (GLsizei)(pkm.size() - ETC_PKM_HEADER_SIZE),
                               &pkm[ETC_PKM_HEADER_SIZE]);
        glFinish();
        glDeleteTextures(1, &name);
    });
    std::printf("ETC1  %dx%d  software decode + RGB upload %8.1f ms   compressed upload %8.1f ms   "
                "ratio %5.1f\n",
                kSide, kSide, software, compressed, software / compressed);
}

} // namespace

int main()
{
    // the software decoder announces itself on every picture
    base::Log::setSink([](const std::string&) {});
    if (!CCEGLView::createSharedOpenGLView(kCCEGLViewHeadless, 64, 64, "texture_bench"))
    {
        std::fprintf(stderr, "texture_bench: no headless GL\n");
        return 1;
    }
    char folder[] = "/tmp/gc-texture-bench-XXXXXX";
    if (!mkdtemp(folder))
    {
        std::perror("texture_bench");
        return 1;
    }
    std::vector<unsigned char> rgba = picturePixels();
    CCImage picture;
    picture.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, kSide, kSide, 8);
    std::string rgbaPng = std::string(folder) + "/picture-rgba.png";
    std::string rgbPng = std::string(folder) + "/picture-rgb.png";
    std::string jpg = std::string(folder) + "/picture.jpg";
    bool written = picture.saveToFile(rgbaPng.c_str(), false) &&
                   picture.saveToFile(rgbPng.c_str(), true) && picture.saveToFile(jpg.c_str());
    if (written)
    {
        comparePicture("PNG RGBA", rgbaPng);
        comparePicture("PNG RGB", rgbPng);
        comparePicture("JPEG", jpg);
        compareEtc1();
    }
    unlink(rgbaPng.c_str());
    unlink(rgbPng.c_str());
    unlink(jpg.c_str());
    rmdir(folder);
    CCTextureCache::purgeSharedTextureCache();
    return written ? 0 : 1;
}
