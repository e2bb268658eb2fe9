#include "app/Program.h"
#include <iostream>
#include <limits.h>
#include <unistd.h>
#include "base/FrameLoop.h"
#include "app/host/GameHostDelegate.h"
#include "app/shell/AppController.h"
#include "base/gl/GLSurface.h"
#include "base/image/ImageCodec.h"
#include "host/device/CredentialStore.h"
#include "host/device/UIDevice.h"
#include "host/device/URLOpener.h"
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSFileManager.h"
#include "host/ui/UIApplicationMain.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIView.h"
#include "app/ProgramInput.h"
#include "services/PlatformSettings.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/pay/VXPayViews.h"
#include "sdk/views/VXSDKViews.h"
#include "updater/UpdaterSettings.h"
#include "cocos2d.h"
#include "CCApplication.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "SimpleAudioEngine.h"

USING_NS_CC;

namespace {

std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string executablePath(const char* argv0)
{
    char buffer[PATH_MAX + 1];
    ssize_t length = readlink("/proc/self/exe", buffer, PATH_MAX);
    if (length > 0)
    {
        return std::string(buffer, (size_t)length);
    }
    return argv0 ? argv0 : "";
}

std::string absolute(const std::string& path)
{
    if (path.empty() || path[0] == '/')
    {
        return path;
    }
    char cwd[PATH_MAX + 1];
    if (!getcwd(cwd, sizeof(cwd)))
    {
        return path;
    }
    return std::string(cwd) + "/" + path;
}

} // namespace

int Program::main(int argc, char** argv, CCApplication& application)
{
    return main(argc, argv, application, host::UIApplicationDelegateFactory());
}

int Program::main(int argc, char** argv, CCApplication& application,
                  const host::UIApplicationDelegateFactory& delegates)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
    {
        args.push_back(argv[i]);
    }
    Program program;
    program.m_bundledPackage = findBundledPackage(executablePath(argc > 0 ? argv[0] : nullptr));
    return program.run(args, application, delegates);
}

std::string Program::findBundledPackage(const std::string& executablePath)
{
    // The build names the source tree's sample, so a client built in any folder finds it; a
    // copied client looks beside itself.
    const std::string exeFolder = folderOf(executablePath);
    const std::string candidates[] = {
        GC_BUNDLED_SAMPLE_DIR,
        exeFolder + "/sample",
        exeFolder + "/../sample",
    };
    for (const std::string& candidate : candidates)
    {
        if (host::NSFileManager::defaultManager()->isDirectoryAtPath(candidate) &&
            access((candidate + "/config.plist").c_str(), R_OK) == 0)
        {
            char resolved[PATH_MAX + 1];
            return realpath(candidate.c_str(), resolved) ? std::string(resolved)
                                                         : absolute(candidate);
        }
    }
    return std::string();
}

bool Program::fail(int code, const std::string& message)
{
    std::cerr << "gameclient: " << message << std::endl;
    m_exitCode = code;
    return false;
}

int Program::run(const std::vector<std::string>& args, CCApplication& application,
                 const host::UIApplicationDelegateFactory& delegates)
{
    std::string error;
    if (!m_options.parse(args, &error))
    {
        fail(2, error);
        std::cerr << ProgramOptions::usage();
        return m_exitCode;
    }
    if (m_options.helpWanted)
    {
        std::cout << ProgramOptions::usage();
        return 0;
    }
    if (m_options.packageDir.empty())
    {
        m_options.packageDir = m_bundledPackage;
        if (m_options.packageDir.empty())
        {
            fail(2, "no bundled sample package found; name one with --package DIR");
            return m_exitCode;
        }
    }
    if (!host::NSFileManager::defaultManager()->isDirectoryAtPath(m_options.packageDir))
    {
        fail(2, "--package " + m_options.packageDir + " is not a folder");
        return m_exitCode;
    }
    m_options.packageDir = absolute(m_options.packageDir);

    ProgramInput input;
    if (!m_options.inputFile.empty() && !input.loadFile(m_options.inputFile, &error))
    {
        fail(2, "bad input script: " + error);
        return m_exitCode;
    }

    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (!m_options.documentsDir.empty())
    {
        files->setWriteablePath(absolute(m_options.documentsDir));
    }
    startHostServices(files->getWriteablePath());

    if (!m_options.uiLogFile.empty() && !host::UIEventLog::setFile(m_options.uiLogFile))
    {
        fail(2, "--ui-log " + m_options.uiLogFile + " cannot be written");
        return m_exitCode;
    }
    if (!m_options.systemVersion.empty())
    {
        host::UIDevice::currentDevice()->setSystemVersion(m_options.systemVersion);
    }
    host::UIView::setAnimationsEnabled(m_options.animations);
    if (!m_options.headless)
    {
        // headless runs keep the silent back end, which records instead of playing
        CocosDenshion::SimpleAudioEngine::setDefaultBackend(CocosDenshion::kAudioBackendMixer);
    }
    application.setResourceRootPath(m_options.packageDir);

    host::UIApplicationLaunch launch;
    launch.headless = m_options.headless;
    launch.title = "gameclient";
    launch.frameLimit = m_options.frames;
    launch.keepsLastFrame = !m_options.screenshotFile.empty();
    launch.deviceProfile = m_options.device;
    if (m_options.sizeGiven || m_options.device.empty())
    {
        launch.width = m_options.width;
        launch.height = m_options.height;
    }
    host::UIApplicationDelegateFactory factory = delegates;
    if (!factory && m_options.gameOnly)
    {
        factory = [&application] { return std::make_shared<GameHostDelegate>(application); };
    }
    else if (!factory)
    {
        factory = [&application] { return std::make_shared<AppController>(application); };
    }

    input.install();
    int result = host::UIApplicationMain(launch, factory);
    input.uninstall();
    host::UIEventLog::setFile(std::string());
    if (!base::GLSurface::shared())
    {
        fail(1, m_options.headless
                    ? "cannot start headless GL (EGL surfaceless platform)"
                    : "cannot open a window (is there a display? --headless runs without one)");
        return m_exitCode;
    }
    if (!input.failure().empty())
    {
        fail(3, input.failure());
    }
    else if (!input.unfinishedWait().empty())
    {
        fail(3, input.unfinishedWait());
    }
    else if (!input.checkNeverRun().empty())
    {
        fail(3, input.checkNeverRun());
    }
    else if (result != 0)
    {
        fail(result, "the application ended with code " + std::to_string(result) +
                         " (the log above says why)");
    }

    if (!m_options.screenshotFile.empty() && !writeScreenshot(m_options.screenshotFile))
    {
        fail(1, "cannot write the screenshot " + m_options.screenshotFile);
    }
    return m_exitCode;
}

void Program::startHostServices(const std::string& documentsDir)
{
    // The shell, the updater and the SDK run on these; their main queue and timers run in
    // the frame, after the input and before the engine.
    host::NSBundle::setMainBundlePath(m_options.packageDir);
    host::NSFileManager::setDocumentsDirectory(documentsDir);
    // a run in a folder of its own writes nothing outside it
    host::CredentialStore::keepFileInFolder(m_options.documentsDir.empty() ? "" : documentsDir);
    host::MainQueue::shared()->bindToCurrentThread();
    if (m_hostStage == 0)
    {
        m_hostStage = host::MainQueue::shared()->addToFrameLoop(base::FrameLoop::sharedFrameLoop());
    }
    host::URLOpener::shared()->setOpensOnDesktop(!m_options.headless);
    // The account SDK's services and keys, as the package configures them.
    VXSDKSettings::shared()->loadFile(m_options.packageDir + "/" + VXSDKSettings::kFileName);
    // What the SDK shows is drawn with the host's views: its overlay, messages and alerts, and
    // the login container its login entry presents.
    VXSDKViews::install();
    // Its payment entry presents the payment container, and the payment plug-ins hear what the
    // application hands the facade.
    VXPayViews::install();
    // The updater's probe host, time-outs and restart pauses, when the package sets them.
    UpdaterSettings::loadFromPackage();
    // The platform bridge's probe host, when the package sets it.
    QZRM::PlatformSettings::loadFromPackage();
}

bool Program::writeScreenshot(const std::string& path)
{
    base::GLSurface* surface = base::GLSurface::shared();
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (!surface || !surface->readFramePixels(rgba, width, height) || rgba.empty())
    {
        return false;
    }
    return base::ImageCodec::writePng(path, rgba.data(), width, height, 4, false);
}
