/*
 * Stands between the updater and the real file operations: an override names its call to note(),
 * which logs it and decides whether a requested fault takes it, and then passes it to the base
 * class if it may proceed. Creating a unique file and closing differ, since their real work
 * happens even when a fault is reported. One mutex guards the log, the faults and the table of
 * open descriptors, so calls may come from several threads.
 */
#include "updater/support/TracedFileManager.h"

#include <cerrno>

namespace updatertest {

// The previous manager is read before this one takes its place. The documents folder is read once,
// so it must be settled before construction, or shown() would shorten paths against the wrong
// folder.
TracedFileManager::TracedFileManager()
    : m_previous(host::NSFileManager::defaultManager())
    , m_documents(host::NSFileManager::normalisedPath(host::NSFileManager::documentsDirectory()))
{
    host::NSFileManager::setDefaultManager(this);
}

TracedFileManager::~TracedFileManager()
{
    // Nested instances must be destroyed in reverse order, or this would put back a manager that
    // is already gone.
    host::NSFileManager::setDefaultManager(m_previous);
}

std::vector<std::string> TracedFileManager::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

int TracedFileManager::first(const std::string& prefix) const
{
    // Searches a copy, so the lock is not held during the loop. The log is only appended to, so
    // positions from separate searches can be compared.
    const std::vector<std::string> all = calls();
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        if (all[i].compare(0, prefix.size(), prefix) == 0)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TracedFileManager::last(const std::string& prefix) const
{
    const std::vector<std::string> all = calls();
    // Tests before it decrements, so the body sees size - 1 down to 0 and an empty log ends at
    // once without wrapping.
    for (std::size_t i = all.size(); i-- > 0;)
    {
        if (all[i].compare(0, prefix.size(), prefix) == 0)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TracedFileManager::position(const std::string& call) const
{
    const std::vector<std::string> all = calls();
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        if (all[i] == call)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TracedFileManager::fail(const std::string& op, const std::string& pathPart, int error,
                             int spared)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back({op, pathPart, error, spared});
}

void TracedFileManager::stopFailing()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

std::string TracedFileManager::shown(const std::string& path) const
{
    const std::string normal = host::NSFileManager::normalisedPath(path);
    if (normal == m_documents)
    {
        return ".";
    }
    // The extra 1 skips the slash: with "/d" as the documents folder, "/d/a/b" becomes "a/b".
    return host::NSFileManager::isPathInside(normal, m_documents)
               ? normal.substr(m_documents.size() + 1)
               : normal;
}

std::string TracedFileManager::pathOf(int fd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_open.find(fd);
    // A descriptor that neither openFileForWriting nor createUniqueFile handed out has no name
    // here and shows as "?".
    return found == m_open.end() ? "?" : found->second;
}

bool TracedFileManager::note(const std::string& op, const std::string& path,
                             const std::string& to) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string paths = path + (to.empty() ? "" : " -> " + to);
    m_calls.push_back(op + " " + paths);
    for (Fault& fault : m_faults)
    {
        // The countdown comes last so that it runs just for calls matching both op and path. With
        // spared 1 the first match sees 1 and passes, the second sees 0 and fails. A fault that
        // fires returns at once, so later faults do not count that call.
        if (fault.op == op && paths.find(fault.pathPart) != std::string::npos &&
            fault.spared-- <= 0)
        {
            errno = fault.error;
            return false;
        }
    }
    return true;
}

int TracedFileManager::openFileForWriting(const std::string& path, unsigned mode) const
{
    if (!note("open", shown(path)))
    {
        return -1;
    }
    const int fd = host::NSFileManager::openFileForWriting(path, mode);
    if (fd >= 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open[fd] = shown(path);
    }
    return fd;
}

int TracedFileManager::createUniqueFile(std::string& pathTemplate) const
{
    const int fd = host::NSFileManager::createUniqueFile(pathTemplate);
    if (fd < 0)
    {
        return fd;
    }
    // The final name exists only after the file is made, so the fault is checked afterwards and
    // the file undone. The cleanup calls the base class to stay out of the log and the faults, and
    // errno is saved across it.
    if (!note("mkstemp", shown(pathTemplate)))
    {
        const int error = errno;
        host::NSFileManager::closeFile(fd);
        host::NSFileManager::removeFile(pathTemplate);
        errno = error;
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open[fd] = shown(pathTemplate);
    return fd;
}

long long TracedFileManager::writeToFile(int fd, const char* bytes, std::size_t count) const
{
    return note("write", pathOf(fd)) ? host::NSFileManager::writeToFile(fd, bytes, count) : -1;
}

bool TracedFileManager::synchronizeFile(int fd) const
{
    return note("fsync", pathOf(fd));
}

bool TracedFileManager::closeFile(int fd) const
{
    const bool failed = !note("close", pathOf(fd));
    const int error = errno;
    {
        // Forget the name before the descriptor is really closed: the system may hand the same
        // number to another thread at once, and erasing later would remove that thread's entry.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.erase(fd);
    }
    // The descriptor goes whatever the answer, as close's own does.
    const bool closed = host::NSFileManager::closeFile(fd);
    if (failed)
    {
        errno = error;
        return false;
    }
    return closed;
}

bool TracedFileManager::renameItem(const std::string& from, const std::string& to) const
{
    return note("rename", shown(from), shown(to)) && host::NSFileManager::renameItem(from, to);
}

bool TracedFileManager::createDirectory(const std::string& path, unsigned mode) const
{
    return note("mkdir", shown(path)) && host::NSFileManager::createDirectory(path, mode);
}

bool TracedFileManager::removeFile(const std::string& path) const
{
    return note("unlink", shown(path)) && host::NSFileManager::removeFile(path);
}

bool TracedFileManager::synchronizeDirectory(const std::string& path) const
{
    return note("syncdir", shown(path));
}

bool TracedFileManager::synchronizeFileSystem(const std::string& path) const
{
    return note("syncfs", shown(path));
}

bool TracedFileManager::listDirectory(const std::string& path,
                                      std::vector<DirectoryEntry>& entries) const
{
    return note("list", shown(path)) && host::NSFileManager::listDirectory(path, entries);
}

} // namespace updatertest
