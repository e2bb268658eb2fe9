#ifndef TESTS_UPDATER_SUPPORT_TRACEDFILEMANAGER_H
#define TESTS_UPDATER_SUPPORT_TRACEDFILEMANAGER_H

#include "host/foundation/NSFileManager.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace updatertest {

// The file layer's system calls, traced and, on request, failed: in place as the default
// manager from construction to destruction. Each call is noted in order as "OP PATH" (or "OP
// FROM -> TO" for a rename), with paths relative to the documents folder ("." for the folder
// itself) where they lie in it: "write", "fsync", "close" (of the file the descriptor was
// opened for), "open" and "mkstemp" (the file created), "rename", "mkdir", "unlink", "syncdir",
// "syncfs", "list". What a power cut would keep cannot be staged; the order of these calls
// shows it. The flushes are noted, not made: a flush of the file system the tests share waits
// for whatever every other program wrote, and would make the tests as slow as the busiest of
// them. In place of the manager that was in place before, which it puts back.
class TracedFileManager : public host::NSFileManager
{
public:
    TracedFileManager();
    ~TracedFileManager() override;

    std::vector<std::string> calls() const;
    // The position of the first (or last) call that begins with `prefix`, -1 when none does.
    int first(const std::string& prefix) const;
    int last(const std::string& prefix) const;
    // The position of the first call that is exactly `call`, -1 when none is.
    int position(const std::string& call) const;

    // From now on the calls of `op` whose path (for a rename "FROM -> TO") holds `pathPart` fail
    // with `error` (ENOSPC, EIO, ...), as a full or failing disk makes them; the first `spared`
    // of them still succeed.
    void fail(const std::string& op, const std::string& pathPart, int error, int spared = 0);
    void stopFailing();

    int openFileForWriting(const std::string& path, unsigned mode) const override;
    int createUniqueFile(std::string& pathTemplate) const override;
    long long writeToFile(int fd, const char* bytes, std::size_t count) const override;
    bool synchronizeFile(int fd) const override;
    bool closeFile(int fd) const override;
    bool renameItem(const std::string& from, const std::string& to) const override;
    bool createDirectory(const std::string& path, unsigned mode) const override;
    bool removeFile(const std::string& path) const override;
    bool synchronizeDirectory(const std::string& path) const override;
    bool synchronizeFileSystem(const std::string& path) const override;
    bool listDirectory(const std::string& path,
                       std::vector<DirectoryEntry>& entries) const override;

private:
    struct Fault
    {
        std::string op;
        std::string pathPart;
        int error;
        int spared;
    };
    // Notes the call; false (errno set) when a fault takes it.
    bool note(const std::string& op, const std::string& path, const std::string& to = "") const;
    std::string shown(const std::string& path) const;
    std::string pathOf(int fd) const;

    host::NSFileManager* m_previous;
    std::string m_documents;
    mutable std::mutex m_mutex;
    mutable std::vector<std::string> m_calls;
    mutable std::vector<Fault> m_faults;
    mutable std::unordered_map<int, std::string> m_open;
};

} // namespace updatertest

#endif
