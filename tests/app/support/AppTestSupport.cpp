#include "app/support/AppTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "CCEGLView.h"
#include "CCFileUtils.h"

USING_NS_CC;

namespace AppTest {

namespace {

void makeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1))
    {
        mkdir(path.substr(0, slash).c_str(), 0755);
        if (slash == std::string::npos) break;
    }
}

} // namespace

std::string makeFolderUnder(const std::string& root, const std::string& name)
{
    std::string folder = root + "/" + std::to_string(getpid()) + "/" + name;
    std::string command = "rm -rf '" + folder + "'";
    if (system(command.c_str()) != 0) {}
    makeFolders(folder);
    return folder;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    makeFolders(path.substr(0, path.rfind('/')));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void removeFile(const std::string& path)
{
    std::remove(path.c_str());
}

void useFolders(const std::string& package, const std::string& documents)
{
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    fileUtils->setResourceRootPath(package);
    fileUtils->setWriteablePath(documents);
}

bool headlessView(int width, int height)
{
    return CCEGLView::createSharedOpenGLView(kCCEGLViewHeadless, width, height, "gameclient-test");
}

} // namespace AppTest
