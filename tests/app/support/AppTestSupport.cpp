/*
 * Sets the stage for tests that start the game: the engine's folders, a package that does nothing
 * or one made from the sample, and the sample's services. The file layer and the clock it changes
 * are shared by the whole process, so a setting made for one test stays until another replaces it.
 */
#include "app/support/AppTestSupport.h"

#include "CCFileUtils.h"
#include "base/Clock.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "engine/support/HeadlessGL.h"
#include "host/foundation/NSJSONSerialization.h"

#include <filesystem>

namespace fs = std::filesystem;

USING_NS_CC;

namespace apptest {

void useFolders(const std::string& package, const std::string& documents)
{
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    fileUtils->setResourceRootPath(package);
    fileUtils->setWriteablePath(documents);
    // a game started by an earlier test in this process said its resources were scrambled;
    // these folders hold plain files until the game in them starts and says so again
    fileUtils->setResourcesScrambled(0);
}

bool prepareQuietClient(const gctest::ScratchFolder& scratch, int width, int height)
{
    const std::string package = scratch.folder("package");
    gctest::writeFile(package + "/script/10.dt", "-- nothing to do\n");
    useFolders(package, scratch.folder("documents"));
    if (!enginetest::headlessView(width, height))
    {
        return false;
    }
    // Comes last, so a view that cannot start leaves the clock as it was.
    base::Clock::drive();
    return true;
}

bool makeSamplePackageWithServices(const std::string& sample, const std::string& package,
                                   const std::string& baseURL)
{
    Json::Value settings;
    // Parsed before the package is touched, so unreadable settings leave nothing half made.
    if (!host::NSJSONSerialization::JSONObjectWithData(
            gctest::readFile(sample + "/settings/sdk.json"), settings))
    {
        return false;
    }
    // "settings" is left out of the linking because sdk.json is rewritten below; written through a
    // link, it would change the sample itself.
    if (!gctest::linkEntries(sample, package, {"settings"}))
    {
        return false;
    }
    std::error_code error;
    fs::create_directories(package + "/settings", error);
    for (const fs::directory_entry& entry : fs::directory_iterator(sample + "/settings", error))
    {
        // Real copies, so the other settings files are present as well and sdk.json can be
        // replaced.
        fs::copy_file(entry.path(), package + "/settings/" + entry.path().filename().string(),
                      error);
    }
    for (const char* key :
         {"accountServiceURL", "paymentServiceURL", "testServiceURL", "fallbackAccountServiceURL"})
    {
        // Just these four addresses change; every other setting keeps the sample's value.
        settings[key] = baseURL;
    }
    return !error && gctest::writeFile(package + "/settings/sdk.json",
                                       host::NSJSONSerialization::dataWithJSONObject(settings));
}

std::unique_ptr<tools::SampleServices> startSampleServices(std::string& error,
                                                           tools::SampleServices::Log log)
{
    tools::SampleServices::Setup setup;
    if (!tools::SampleServices::load(GC_SOURCE_DIR "/sample",
                                     GC_SOURCE_DIR "/tools/sample-services", setup, error))
    {
        return nullptr;
    }
    // Port 0 lets the system choose a free port, so test runs side by side do not compete for the
    // sample's fixed ones.
    setup.accountPort = 0;
    setup.updatePort = 0;
    setup.gamePort = 0;
    auto services = std::make_unique<tools::SampleServices>(setup, std::move(log));
    if (!services->start(error))
    {
        return nullptr;
    }
    return services;
}

} // namespace apptest
