// gameclient: the game client. Until the application shell starts the engine after its login,
// the program starts it directly: it reads the options, points the file layer at the package
// and the documents folder (whose "assets" is the override directory), opens the view and
// runs the engine application, which builds the root scene and starts the first script.
#include <iostream>
#include <limits.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/AppDelegate.h"
#include "app/Program.h"
#include "app/ProgramInput.h"
#include "app/ProgramOptions.h"
#include "base/Clock.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "SimpleAudioEngine.h"

USING_NS_CC;

// The engine's application object exists from load time; CCApplication registers it.
static AppDelegate s_appDelegate;

namespace {

int fail(int code, const std::string& message)
{
    std::cerr << "gameclient: " << message << std::endl;
    return code;
}

bool isFolder(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string absolute(const std::string& path)
{
    char resolved[PATH_MAX + 1];
    if (path.empty() || path[0] == '/' || !getcwd(resolved, sizeof(resolved)))
    {
        return path;
    }
    return std::string(resolved) + "/" + path;
}

std::string executablePath(const char* argv0)
{
    char buffer[PATH_MAX + 1];
    ssize_t length = readlink("/proc/self/exe", buffer, PATH_MAX);
    return length > 0 ? std::string(buffer, (size_t)length) : std::string(argv0 ? argv0 : "");
}

bool writeScreenshot(const std::string& path)
{
    CCEGLView* view = CCEGLView::existingOpenGLView();
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (!view || !view->readFramePixels(rgba, width, height) || rgba.empty())
    {
        return false;
    }
    CCImage* image = new CCImage();
    bool written = image->initWithImageData(&rgba[0], (int)rgba.size(), CCImage::kFmtRawData, width, height, 8)
        && image->saveToFile(path.c_str(), true);
    image->release();
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    ProgramOptions options;
    std::string error;
    if (!options.parse(args, &error))
    {
        fail(2, error);
        std::cerr << ProgramOptions::usage();
        return 2;
    }
    if (options.helpWanted)
    {
        std::cout << ProgramOptions::usage();
        return 0;
    }
    if (options.packageDir.empty())
    {
        options.packageDir = Program::findBundledPackage(executablePath(argc > 0 ? argv[0] : NULL));
        if (options.packageDir.empty())
        {
            return fail(2, "no bundled sample package found; name one with --package DIR");
        }
    }
    if (!isFolder(options.packageDir))
    {
        return fail(2, "--package " + options.packageDir + " is not a folder");
    }

    ProgramInput input;
    if (!options.inputFile.empty() && !input.loadFile(options.inputFile, &error))
    {
        return fail(2, "bad input script: " + error);
    }
    if (options.headless)
    {
        // the same package, input and options give the same run: time is the frame count
        base::Clock::drive();
    }

    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (!options.documentsDir.empty())
    {
        files->setWriteablePath(absolute(options.documentsDir));
    }
    files->getWriteablePath();

    const ccEGLViewBackend backend = options.headless ? kCCEGLViewHeadless : kCCEGLViewWindow;
    if (!CCEGLView::createSharedOpenGLView(backend, options.width, options.height, "gameclient"))
    {
        return fail(1, options.headless ? "cannot start headless GL (EGL surfaceless platform)"
                                        : "cannot open a window (is there a display? --headless runs without one)");
    }
    if (!options.screenshotFile.empty())
    {
        CCEGLView::sharedOpenGLView()->setKeepsLastFrame(true);
    }
    if (!options.headless)
    {
        // headless runs keep the silent back end, which records instead of playing
        CocosDenshion::SimpleAudioEngine::setDefaultBackend(CocosDenshion::kAudioBackendMixer);
    }

    s_appDelegate.setResourceRootPath(absolute(options.packageDir));
    s_appDelegate.setFrameLimit(options.frames);
    input.install();
    int result = s_appDelegate.run();
    input.uninstall();
    if (result != 0)
    {
        return fail(1, "the application did not start");
    }
    if (!options.screenshotFile.empty() && !writeScreenshot(options.screenshotFile))
    {
        return fail(1, "cannot write the screenshot " + options.screenshotFile);
    }
    return 0;
}
