// What loading textures costs. A large PNG with alpha, one without and a JPEG through the
// texture cache's addImage (read, decode, upload) beside decoding the same bytes alone (goal: at
// most 1.1 times as long); the project's decoding of those and of a TIFF beside the image library
// alone decoding the same bytes to the same premultiplied RGBA, whose pixels it checks (goal: at
// most 1.05 times as long); the peak memory of addImage of a large TIFF beside the picture's own
// bytes; and an ETC1 picture decoded in software and uploaded as RGB beside uploading it
// compressed (which this machine's GL can, the device's GPU not; Mesa keeps the blocks as they
// are and decodes when it samples). Prints one line per measurement with its ratio; headless,
// takes about a minute and a half.
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "benchmarks/BenchmarkLoop.h"
#include "benchmarks/textures/LibraryPictures.h"
#include "base/Log.h"
#include "etc1.h"

#include <GLES2/gl2.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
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

// Two ways of doing the same job, taken in turn, one of each a round, so that a machine whose
// speed drifts weighs on both alike; the ratio is taken round by round. Medians of 15 rounds.
struct InTurn
{
    double first;
    double second;
    double ratio;
};

InTurn inTurn(const std::function<void()>& first, const std::function<void()>& second)
{
    const int kRounds = 15;
    std::vector<double> firstTimes, secondTimes, ratios;
    for (int round = 0; round < kRounds; round++)
    {
        double a = millisecondsPerRun(first);
        double b = millisecondsPerRun(second);
        firstTimes.push_back(a);
        secondTimes.push_back(b);
        ratios.push_back(a / b);
    }
    return InTurn{median(firstTimes), median(secondTimes), median(ratios)};
}

bool decodeAsTheEngineDoes(const std::vector<unsigned char>& bytes, CCImage* image)
{
    return image->initWithImageData((void*)&bytes[0], (int)bytes.size(), CCImage::kFmtUnKnown);
}

void comparePicture(const char* kind, const std::string& path)
{
    std::vector<unsigned char> bytes = readAll(path);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    InTurn times = inTurn(
        [&] {
            cache->removeTextureForKey(path.c_str());
            cache->addImage(path.c_str());
            glFinish();
        },
        [&] {
            CCImage image;
            decodeAsTheEngineDoes(bytes, &image);
        });
    cache->removeTextureForKey(path.c_str());
    std::printf("%-8s %dx%d  addImage %8.1f ms   decode alone %8.1f ms   addImage / decode %5.2f "
                "(goal <= 1.10)\n",
                kind, kSide, kSide, times.first, times.second, times.ratio);
}

typedef bool (*LibraryDecode)(const unsigned char*, size_t, benchmarks::Pixels*, int*, int*);

// The values in which the library's pixels differ from the engine's image (rows of the
// library's bottom first when it gives them so); -1 when either cannot decode the picture.
long differingValues(const std::vector<unsigned char>& bytes, LibraryDecode decodeWithLibrary,
                     bool bottomFirst)
{
    CCImage image;
    benchmarks::Pixels library;
    int width = 0, height = 0;
    if (!decodeAsTheEngineDoes(bytes, &image) ||
        !decodeWithLibrary(&bytes[0], bytes.size(), &library, &width, &height) ||
        width != image.getWidth() || height != image.getHeight() || !image.hasAlpha())
    {
        return -1;
    }
    const size_t rowBytes = (size_t)width * 4;
    long differing = 0;
    for (int y = 0; y < height; y++)
    {
        const unsigned char* ours = image.getData() + y * rowBytes;
        const unsigned char* theirs = library.get() + (bottomFirst ? height - 1 - y : y) * rowBytes;
        for (size_t i = 0; i < rowBytes; i++)
        {
            differing += ours[i] != theirs[i];
        }
    }
    return differing;
}

void compareWithLibrary(const char* kind, const std::string& path, const char* library,
                        LibraryDecode decodeWithLibrary, bool bottomFirst)
{
    std::vector<unsigned char> bytes = readAll(path);
    const long differing = differingValues(bytes, decodeWithLibrary, bottomFirst);
    InTurn times = inTurn(
        [&] {
            CCImage image;
            decodeAsTheEngineDoes(bytes, &image);
        },
        [&] {
            benchmarks::Pixels pixels;
            int width, height;
            decodeWithLibrary(&bytes[0], bytes.size(), &pixels, &width, &height);
        });
    std::string pixels = differing == 0  ? "the same"
                         : differing < 0 ? "NOT DECODED"
                                         : "DIFFER in " + std::to_string(differing) + " values";
    std::printf("%-8s %dx%d  decode %8.1f ms   %-7s alone %8.1f ms   decode / library %5.2f "
                "(goal <= 1.05)   pixels %s\n",
                kind, kSide, kSide, times.first, library, times.second, times.ratio,
                pixels.c_str());
}

// A figure of the process's memory from /proc/self/status ("VmRSS", "VmHWM"), in kB.
long long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
    {
        if (line.compare(0, prefix.size(), prefix) == 0)
        {
            return atoll(line.c_str() + prefix.size());
        }
    }
    return -1;
}

// Sets the kernel's high-water mark of the resident memory to what is resident now.
bool resetPeakMemory()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    return (bool)clearRefs.flush();
}

// addImage of a large LZW TIFF (of the size a game's world map takes, flat colours, so the file
// is small): how far its peak rises above what the process held before, beside the RGBA bytes
// of the picture itself (the texture's, which this machine's GL keeps in the process) and the
// file's, which addImage holds while it decodes. Measured first, while the process holds little
// else.
void measureLargeTiff(const std::string& folder)
{
    const int width = 7795, height = 3122;
    const std::string path = folder + "/large.tif";
    {
        std::vector<unsigned char> rgb((size_t)width * height * 3);
        for (int y = 0; y < height; y++)
        {
            for (int x = 0; x < width; x++)
            {
                unsigned char* p = &rgb[((size_t)y * width + x) * 3];
                p[0] = (unsigned char)(y / 256 * 20);
                p[1] = (unsigned char)(x / 512 * 16);
                p[2] = (unsigned char)((x / 1024 + y / 512) % 2 * 200);
            }
        }
        if (!benchmarks::writeLzwTiff(path, rgb.data(), width, height, 3))
        {
            std::printf("TIFF %dx%d: cannot be written\n", width, height);
            return;
        }
    }
    const long long fileKb = (long long)readAll(path).size() / 1024;
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // a first load pays what is paid once (libtiff loaded, the GL driver's first large texture)
    cache->addImage(path.c_str());
    glFinish();
    cache->removeTextureForKey(path.c_str());
    CCTexture2D::releaseSpareStorage();
    malloc_trim(0);
    const long long before = statusKb("VmRSS");
    const bool measured = resetPeakMemory();
    CCTexture2D* texture = cache->addImage(path.c_str());
    glFinish();
    const long long peak = statusKb("VmHWM") - before;
    const double pictureMb = (double)width * height * 4 / (1024 * 1024);
    if (!texture || !measured || before < 0)
    {
        std::printf("TIFF %dx%d LZW: %s\n", width, height,
                    texture ? "peak memory cannot be measured here" : "NOT LOADED");
    }
    else
    {
        std::printf("TIFF %dx%d LZW  addImage peak %6.1f MB above before   the picture's RGBA "
                    "%6.1f MB and its file %5.1f MB   peak / picture %5.2f (goal: the texture, "
                    "the file and one band)\n",
                    width, height, peak / 1024.0, pictureMb, fileKb / 1024.0,
                    peak / 1024.0 / pictureMb);
    }
    cache->removeTextureForKey(path.c_str());
    CCTexture2D::releaseSpareStorage();
    unlink(path.c_str());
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
    measureLargeTiff(folder);
    std::vector<unsigned char> rgba = picturePixels();
    CCImage picture;
    picture.initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, kSide, kSide, 8);
    std::string rgbaPng = std::string(folder) + "/picture-rgba.png";
    std::string rgbPng = std::string(folder) + "/picture-rgb.png";
    std::string jpg = std::string(folder) + "/picture.jpg";
    std::string tiff = std::string(folder) + "/picture.tif";
    bool written = picture.saveToFile(rgbaPng.c_str(), false) &&
                   picture.saveToFile(rgbPng.c_str(), true) && picture.saveToFile(jpg.c_str()) &&
                   benchmarks::writeLzwTiff(tiff, &rgba[0], kSide, kSide, 4);
    if (written)
    {
        comparePicture("PNG RGBA", rgbaPng);
        comparePicture("PNG RGB", rgbPng);
        comparePicture("JPEG", jpg);
        compareWithLibrary("PNG RGBA", rgbaPng, "libpng", benchmarks::decodeWithLibpng, false);
        compareWithLibrary("PNG RGB", rgbPng, "libpng", benchmarks::decodeWithLibpng, false);
        compareWithLibrary("JPEG", jpg, "libjpeg", benchmarks::decodeWithLibjpeg, false);
        compareWithLibrary("TIFF", tiff, "libtiff", benchmarks::decodeWithLibtiff, true);
        compareEtc1();
    }
    for (const std::string& path : {rgbaPng, rgbPng, jpg, tiff})
    {
        unlink(path.c_str());
    }
    rmdir(folder);
    CCTextureCache::purgeSharedTextureCache();
    return written ? 0 : 1;
}
