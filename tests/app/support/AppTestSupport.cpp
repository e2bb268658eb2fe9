#include "app/support/AppTestSupport.h"

#include "CCFileUtils.h"

USING_NS_CC;

namespace apptest {

void useFolders(const std::string& package, const std::string& documents)
{
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    fileUtils->setResourceRootPath(package);
    fileUtils->setWriteablePath(documents);
}

} // namespace apptest
