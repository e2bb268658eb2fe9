#ifndef LOOPBACK_UPDATESERVICE_H
#define LOOPBACK_UPDATESERVICE_H

#include "loopback/HTTPServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {

// The update service on 127.0.0.1, on the loopback HTTP server: it serves the notice,
// "NewVersion.conf" (for whatever installed version the client names) and resource archives
// from a table, each at a main and a backup address. The updater's tests script it on an
// ephemeral port and make it misbehave in the ways the updater must survive; the sample
// services serve the sample's notice, configuration and archive from it. Written from the
// service's side: it knows the address layout and the configuration format, not the
// client's code.
class UpdateService
{
public:
    enum class Address {
        Main,
        Backup
    };
    enum class Fault {
        None,
        NotFound,    // 404
        ServerError, // 500 with a text body
        Drop,        // the connection closed without a reply
        CutShort,    // the whole length announced, half the body sent, the connection closed
        Hang,        // no reply at all
        Damaged,     // a 200 reply whose archive has one byte of its first entry's data flipped
        Empty,       // a 200 reply without a body
    };
    // The names of the two small files in fault scripts; archives go by their file names.
    static constexpr const char* kNotice = "notice";
    static constexpr const char* kConfiguration = "NewVersion.conf";

    UpdateService();
    ~UpdateService();

    // Binds 127.0.0.1 at the port (0: any free one).
    bool start(int port = 0);
    void stop();
    int port() const { return m_server.port(); }
    // Told of every request and its status (never of bodies), as the server answers it.
    void setObserver(HTTPServer::Observer observer) { m_server.setObserver(std::move(observer)); }

    // The address layout: the paths of the four addresses "config.plist" names ("updateUrl"
    // and "backupUrl" end with "/") and of the archives.
    static constexpr const char* kUpdatePath = "/update/";
    static constexpr const char* kUpdateBackupPath = "/update-backup/";
    static constexpr const char* kNoticePath = "/notice/notice.txt";
    static constexpr const char* kNoticeBackupPath = "/notice-backup/notice.txt";
    static constexpr const char* kArchivePath = "/archives/";
    static constexpr const char* kArchiveBackupPath = "/archives-backup/";

    std::string updateUrl() const { return m_server.url(kUpdatePath); }
    std::string backupUrl() const { return m_server.url(kUpdateBackupPath); }
    std::string noticeUrl() const { return m_server.url(kNoticePath); }
    std::string noticeBackupUrl() const { return m_server.url(kNoticeBackupPath); }
    std::string archiveURL(const std::string& name, Address address) const;

    // The notice's bytes, served as they are (the service writes GB18030); none: 404.
    void setNotice(const std::string& bytes);
    void removeNotice();
    void setConfiguration(const std::string& text);
    // "v=VERSION;x;f=FLAG;" and one "main#backup" item (or main alone) per archive, then ";".
    std::string configurationFor(const std::string& version, const std::string& flag,
                                 const std::vector<std::string>& archives,
                                 bool withBackups = true) const;
    void addArchive(const std::string& name, const std::string& bytes);

    // Misbehaves for the first `times` requests of that file at that address (-1: always).
    void setFault(const std::string& file, Address address, Fault fault, int times = -1);
    void clearFaults();

    // Requests seen for that file at that address.
    int hits(const std::string& file, Address address) const;
    // The installed versions named by the configuration requests, in order.
    std::vector<std::string> configurationVersions() const;

    // The archive with one byte of its first entry's compressed data flipped.
    static std::string damaged(const std::string& archive);

private:
    struct Script
    {
        Fault fault = Fault::None;
        int times = -1;
    };
    using Key = std::pair<std::string, Address>;

    HTTPServer::Route respond(const HTTPServer::RecordedRequest& request);
    bool identify(const std::string& path, std::string& file, Address& address);
    void applyFault(Fault fault, HTTPServer::Route& route) const;

    HTTPServer m_server;
    mutable std::mutex m_mutex;
    bool m_hasNotice = false;
    std::string m_notice;
    std::string m_configuration;
    std::map<std::string, std::string> m_archives;
    std::map<Key, Script> m_faults;
    std::map<Key, int> m_hits;
    std::vector<std::string> m_configurationVersions;
};

} // namespace loopback

#endif
