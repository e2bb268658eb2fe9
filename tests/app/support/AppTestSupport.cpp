#include "app/support/AppTestSupport.h"

#include "CCFileUtils.h"
#include "base/Clock.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "engine/support/HeadlessGL.h"

USING_NS_CC;

namespace apptest {

void useFolders(const std::string& package, const std::string& documents)
{
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    fileUtils->setResourceRootPath(package);
    fileUtils->setWriteablePath(documents);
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
    base::Clock::drive();
    return true;
}

} // namespace apptest
