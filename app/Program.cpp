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
#include "app/RunRequirements.h"
#include "services/PlatformSettings.h"
#include "sdk/core/VXSDKSettings.h"
#include "sdk/pay/VXPayViews.h"
#include "sdk/views/VXSDKViews.h"
#include "updater/ArchiveStaging.h"
#include "updater/UpdaterSettings.h"
#include "cocos2d.h"
#include "CCApplication.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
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
    // Lines written to a pipe or a file (a log, CI) arrive as they happen, the scripts' print
    // lines among them, rather than when a buffer fills or the program ends.
    setvbuf(stdout, nullptr, _IOLBF, 0);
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
    // the program's own delegates take the shell's road unless the game runs alone
    if (!start(args, application, !delegates))
    {
        return m_exitCode;
    }
    end(loop(application, delegates));
    return m_exitCode;
}

bool Program::start(const std::vector<std::string>& args, CCApplication& application,
                    bool ownDelegates)
{
    if (!readOptions(args))
    {
        return false;
    }
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (!m_options.documentsDir.empty())
    {
        files->setWriteablePath(absolute(m_options.documentsDir));
    }
    // the file layer's writable folder, without the slash it keeps at its end
    std::string documentsDir = files->getWriteablePath();
    while (documentsDir.size() > 1 && documentsDir.back() == '/')
    {
        documentsDir.pop_back();
    }
    pointAtFolders(documentsDir);
    if (!checkRequirements(documentsDir, ownDelegates && !m_options.gameOnly))
    {
        return false;
    }
    startHostServices();
    if (!applyHostOptions(application))
    {
        return false;
    }
    m_scriptErrorsAtStart = CCLuaEngine::scriptErrorCount();
    return true;
}

bool Program::applyHostOptions(CCApplication& application)
{
    if (!m_options.uiLogFile.empty() && !host::UIEventLog::setFile(m_options.uiLogFile))
    {
        return fail(kExitBadCommandLine, "--ui-log " + m_options.uiLogFile + " cannot be written");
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
    return true;
}

bool Program::readOptions(const std::vector<std::string>& args)
{
    std::string error;
    if (!m_options.parse(args, &error))
    {
        fail(kExitBadCommandLine, error);
        std::cerr << ProgramOptions::usage();
        return false;
    }
    if (m_options.helpWanted)
    {
        std::cout << ProgramOptions::help();
        return false;
    }
    if (m_options.packageDir.empty())
    {
        m_options.packageDir = m_bundledPackage;
        if (m_options.packageDir.empty())
        {
            return fail(kExitBadCommandLine,
                        "no bundled sample package found; name one with --package DIR");
        }
    }
    if (!host::NSFileManager::defaultManager()->isDirectoryAtPath(m_options.packageDir))
    {
        return fail(kExitBadCommandLine, "--package " + m_options.packageDir + " is not a folder");
    }
    m_options.packageDir = absolute(m_options.packageDir);
    if (!m_options.inputFile.empty() && !m_input.loadFile(m_options.inputFile, &error))
    {
        return fail(kExitBadCommandLine, "bad input script: " + error);
    }
    return true;
}

void Program::pointAtFolders(const std::string& documentsDir)
{
    host::NSBundle::setMainBundlePath(m_options.packageDir);
    host::NSFileManager::setDocumentsDirectory(documentsDir);
    // a run in a folder of its own writes nothing outside it
    host::CredentialStore::keepFileInFolder(m_options.documentsDir.empty() ? "" : documentsDir);
}

bool Program::checkRequirements(const std::string& documentsDir, bool shellRoad)
{
    RunRequirements::Run run;
    run.packageDir = m_options.packageDir;
    run.documentsDir = documentsDir;
    run.window = !m_options.headless;
    run.shellRoad = shellRoad;
    std::string problem = RunRequirements::documentsProblem(run);
    if (problem.empty())
    {
        // Resources are read from here on (the shell's config.plist, the first script): an
        // update a kill cut short in the middle of its moves is finished first, whatever
        // road the run takes.
        ArchiveStaging::recoverInterruptedUpdate();
        problem = RunRequirements::libraryProblem(run);
    }
    if (problem.empty())
    {
        problem = RunRequirements::packageProblem(run);
    }
    return problem.empty() || fail(kExitCannotRun, problem);
}

int Program::loop(CCApplication& application, const host::UIApplicationDelegateFactory& delegates)
{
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

    m_input.install();
    const int result = host::UIApplicationMain(launch, factory);
    m_input.uninstall();
    host::UIEventLog::setFile(std::string());
    return result;
}

void Program::end(int applicationResult)
{
    if (!base::GLSurface::shared())
    {
        fail(kExitCannotRun,
             m_options.headless
                 ? "cannot start headless GL (EGL surfaceless platform)"
                 : "cannot open a window (is there a display? --headless runs without one)");
        return;
    }
    const unsigned long scriptErrors = CCLuaEngine::scriptErrorCount() - m_scriptErrorsAtStart;
    if (!m_input.failure().empty())
    {
        fail(kExitInputCheckFailed, m_input.failure());
    }
    else if (!m_input.unfinishedWait().empty())
    {
        fail(kExitInputCheckFailed, m_input.unfinishedWait());
    }
    else if (!m_input.checkNeverRun().empty())
    {
        fail(kExitInputCheckFailed, m_input.checkNeverRun());
    }
    else if (applicationResult != 0)
    {
        fail(applicationResult, "the application ended with code " +
                                    std::to_string(applicationResult) +
                                    " (the log above says why)");
    }
    else if (m_options.failOnScriptError && scriptErrors > 0)
    {
        fail(kExitScriptError,
             std::to_string(scriptErrors) +
                 (scriptErrors == 1 ? " script error was" : " script errors were") +
                 " logged (--fail-on-script-error)");
    }

    if (!m_options.screenshotFile.empty() && !writeScreenshot(m_options.screenshotFile))
    {
        fail(kExitCannotRun, "cannot write the screenshot " + m_options.screenshotFile);
    }
}

void Program::startHostServices()
{
    // The shell, the updater and the SDK run on these; their main queue and timers run in
    // the frame, after the input and before the engine.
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
