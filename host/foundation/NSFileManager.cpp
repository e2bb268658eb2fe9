#include "host/foundation/NSFileManager.h"

#include "base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {

namespace {
std::mutex s_documentsMutex;
std::string s_documents;

void setError(std::string* error, const std::string& message)
{
    if (error)
    {
        *error = message;
    }
}
}

NSFileManager* NSFileManager::defaultManager()
{
    static NSFileManager s_manager;
    return &s_manager;
}

bool NSFileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) const
{
    std::error_code code;
    fs::file_status status = fs::status(path, code);
    bool exists = !code && fs::exists(status);
    if (isDirectory)
    {
        *isDirectory = exists && fs::is_directory(status);
    }
    return exists;
}

bool NSFileManager::isDirectoryAtPath(const std::string& path) const
{
    bool isDirectory = false;
    return fileExistsAtPath(path, &isDirectory) && isDirectory;
}

bool NSFileManager::removeItemAtPath(const std::string& path, std::string* error) const
{
    std::error_code code;
    if (path.empty() || !fs::exists(fs::symlink_status(path, code)))
    {
        setError(error, "no such file: " + path);
        return false;
    }
    fs::remove_all(path, code);
    if (code)
    {
        setError(error, code.message());
        return false;
    }
    return true;
}

bool NSFileManager::createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                                          std::string* error) const
{
    std::error_code code;
    if (isDirectoryAtPath(path))
    {
        return true;
    }
    if (withIntermediateDirectories)
    {
        fs::create_directories(path, code);
    }
    else
    {
        fs::create_directory(path, code);
    }
    if (code || !isDirectoryAtPath(path))
    {
        setError(error, code ? code.message() : "not a folder: " + path);
        return false;
    }
    return true;
}

bool NSFileManager::moveItemAtPath(const std::string& from, const std::string& to,
                                   std::string* error) const
{
    std::error_code code;
    fs::rename(from, to, code);
    if (code)
    {
        setError(error, code.message());
        return false;
    }
    return true;
}

bool NSFileManager::keepItemAsideAtPath(const std::string& path, const std::string& suffix,
                                        std::string* aside, std::string* error) const
{
    std::string target = path + suffix;
    for (int n = 1; fileExistsAtPath(target); ++n)
    {
        target = path + suffix + "." + std::to_string(n);
    }
    if (aside)
    {
        *aside = target;
    }
    return moveItemAtPath(path, target, error);
}

long long NSFileManager::fileSizeAtPath(const std::string& path) const
{
    std::error_code code;
    if (!fs::is_regular_file(path, code))
    {
        return -1;
    }
    auto size = fs::file_size(path, code);
    return code ? -1 : static_cast<long long>(size);
}

std::vector<std::string> NSFileManager::contentsOfDirectoryAtPath(const std::string& path) const
{
    std::vector<std::string> names;
    std::error_code code;
    for (fs::directory_iterator it(path, code), end; !code && it != end; it.increment(code))
    {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool NSFileManager::contentsAtPath(const std::string& path, std::string& data) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
    {
        return false;
    }
    data = buffer.str();
    return true;
}

bool NSFileManager::writeFileAtomically(const std::string& path, const std::string& data,
                                        unsigned mode, std::string* error) const
{
    std::string temporary = path + ".tmp-" + std::to_string(static_cast<long>(getpid()));
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
    {
        setError(error, std::strerror(errno));
        return false;
    }
    // The umask must not widen or narrow what the caller asked for (a private file stays private).
    ::fchmod(fd, mode);
    const char* cursor = data.data();
    std::size_t left = data.size();
    bool ok = true;
    while (left > 0)
    {
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            ok = false;
            break;
        }
        cursor += written;
        left -= static_cast<std::size_t>(written);
    }
    if (ok && ::fsync(fd) != 0)
    {
        ok = false;
    }
    std::string message = ok ? "" : std::strerror(errno);
    if (::close(fd) != 0 && ok)
    {
        ok = false;
        message = std::strerror(errno);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ok = false;
        message = std::strerror(errno);
    }
    if (!ok)
    {
        ::unlink(temporary.c_str());
        setError(error, message);
    }
    return ok;
}

std::string NSFileManager::userDataDirectory()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string root;
    if (xdg && *xdg == '/')
    {
        root = xdg;
    }
    else
    {
        const char* home = std::getenv("HOME");
        root = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    return joinPath(root, "gameclient");
}

std::string NSFileManager::documentsDirectory()
{
    std::lock_guard<std::mutex> lock(s_documentsMutex);
    if (s_documents.empty())
    {
        s_documents = joinPath(userDataDirectory(), "Documents");
    }
    std::string error;
    if (!defaultManager()->createDirectoryAtPath(s_documents, true, &error))
    {
        base::Log::write("host: cannot create the documents folder " + s_documents + ": " + error);
    }
    return s_documents;
}

void NSFileManager::setDocumentsDirectory(const std::string& path)
{
    std::lock_guard<std::mutex> lock(s_documentsMutex);
    s_documents = path;
    while (s_documents.size() > 1 && s_documents.back() == '/')
    {
        s_documents.pop_back();
    }
}

std::string NSFileManager::normalisedPath(const std::string& path)
{
    std::error_code code;
    std::filesystem::path resolved =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, code), code);
    std::string text = code ? path : resolved.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
    {
        text.pop_back();
    }
    return text;
}

bool NSFileManager::isPathInside(const std::string& path, const std::string& folder)
{
    return path == folder ||
           (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/');
}

std::string NSFileManager::joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
    {
        return name;
    }
    if (name.empty())
    {
        return folder;
    }
    if (folder.back() == '/')
    {
        return name.front() == '/' ? folder + name.substr(1) : folder + name;
    }
    return name.front() == '/' ? folder + name : folder + "/" + name;
}

std::string NSFileManager::lastPathComponent(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
    {
        trimmed.pop_back();
    }
    std::size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

} // namespace host
