/*
 * Plays an update server on top of HTTPServer: it serves a notice, a configuration and named
 * archives, each at a main and a backup address, with faults scripted per file and address. The
 * constructor registers respond() as the responder; a recognised request goes through identify(),
 * a hit count, the choice of content and then any fault that applies. Setters and requests arrive
 * on different threads and meet under m_mutex, which respond() holds from start to end.
 */
#include "loopback/UpdateService.h"

namespace loopback {

namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The size test must come first: for a shorter text the subtraction would wrap and compare()
    // would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

unsigned littleEndian16(const std::string& bytes, std::size_t at)
{
    // Going through unsigned char stops a byte above 0x7F from being sign-extended: 0x90 0x01
    // gives 0x0190, or 400. The caller makes sure both bytes exist.
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

} // namespace

UpdateService::UpdateService()
{
    m_server.setResponder(
        [this](const HTTPServer::RecordedRequest& request) { return respond(request); });
}

UpdateService::~UpdateService()
{
    stop();
}

bool UpdateService::start(int port)
{
    return m_server.start(port);
}

void UpdateService::stop()
{
    m_server.stop();
}

std::string UpdateService::archiveURL(const std::string& name, Address address) const
{
    return m_server.url((address == Address::Main ? kArchivePath : kArchiveBackupPath) + name);
}

void UpdateService::setNotice(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The flag, not the text, says whether there is a notice, so an empty notice is still served
    // with 200.
    m_hasNotice = true;
    m_notice = bytes;
}

void UpdateService::removeNotice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasNotice = false;
}

void UpdateService::setConfiguration(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configuration = text;
}

std::string UpdateService::configurationFor(const std::string& version, const std::string& flag,
                                            const std::vector<std::string>& archives,
                                            bool withBackups) const
{
    // Version 2, flag 1 and one archive with backups give "v=2;x;f=1;MAIN#BACKUP;", where the two
    // words stand for its URLs. Those contain the server's port, so start() must come first.
    std::string text = "v=" + version + ";x;f=" + flag + ";";
    for (const std::string& name : archives)
    {
        text += archiveURL(name, Address::Main);
        if (withBackups)
        {
            text += "#" + archiveURL(name, Address::Backup);
        }
        text += ";";
    }
    return text;
}

void UpdateService::addArchive(const std::string& name, const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_archives[name] = bytes;
}

void UpdateService::setFault(const std::string& file, Address address, Fault fault, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[{file, address}] = Script{fault, times};
}

void UpdateService::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

int UpdateService::hits(const std::string& file, Address address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_hits.find({file, address});
    return found == m_hits.end() ? 0 : found->second;
}

std::vector<std::string> UpdateService::configurationVersions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_configurationVersions;
}

bool UpdateService::identify(const std::string& path, std::string& file, Address& address)
{
    if (path == kNoticePath || path == kNoticeBackupPath)
    {
        file = kNotice;
        address = path == kNoticePath ? Address::Main : Address::Backup;
        return true;
    }
    for (const std::string base : {kUpdatePath, kUpdateBackupPath})
    {
        if (startsWith(path, base) && endsWith(path, std::string("/") + kConfiguration))
        {
            // base RELEASE/CHANNEL/INSTALLED/NewVersion.conf
            std::string rest = path.substr(base.size(), path.size() - base.size() -
                                                            std::string(kConfiguration).size() - 1);
            // For R/C/1.2/NewVersion.conf after the base, rest is R/C/1.2 and 1.2 is recorded.
            // This changes shared state, so identify() needs the lock its caller holds.
            m_configurationVersions.push_back(rest.substr(rest.rfind('/') + 1));
            file = kConfiguration;
            address = base == kUpdatePath ? Address::Main : Address::Backup;
            return true;
        }
    }
    for (const std::string base : {kArchivePath, kArchiveBackupPath})
    {
        if (startsWith(path, base))
        {
            // Any name is accepted here, even one that was never added; respond() then counts the
            // hit and leaves its 404 in place.
            file = path.substr(base.size());
            address = base == kArchivePath ? Address::Main : Address::Backup;
            return true;
        }
    }
    return false;
}

HTTPServer::Route UpdateService::respond(const HTTPServer::RecordedRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    HTTPServer::Route route;
    route.status = 404;
    route.body = "not served";
    std::string file;
    Address address = Address::Main;
    if (!identify(request.path, file, address))
    {
        return route;
    }
    const int hit = ++m_hits[{file, address}];
    if (file == kNotice)
    {
        if (m_hasNotice)
        {
            route.status = 200;
            route.body = m_notice;
        }
    }
    else if (file == kConfiguration)
    {
        route.status = 200;
        route.body = m_configuration;
    }
    else if (m_archives.count(file))
    {
        route.status = 200;
        route.body = m_archives[file];
        route.headers = {{"Content-Type", "application/zip"}};
    }
    auto fault = m_faults.find({file, address});
    // With times 2, hits 1 and 2 on this file and address get the fault and hit 3 the plain
    // answer; a negative value never runs out. The hit number is the total for that pair, not a
    // count since setFault().
    if (fault != m_faults.end() && (fault->second.times < 0 || hit <= fault->second.times))
    {
        // Applied over the finished answer, because CutShort and Damaged work on its body.
        applyFault(fault->second.fault, route);
    }
    return route;
}

void UpdateService::applyFault(Fault fault, HTTPServer::Route& route) const
{
    switch (fault)
    {
    case Fault::None:
        break;
    case Fault::NotFound:
        route.status = 404;
        route.body = "not found";
        break;
    case Fault::ServerError:
        route.status = 500;
        route.body = "the service failed";
        break;
    case Fault::Drop:
        route.drop = true;
        break;
    case Fault::CutShort:
        // A body of 1001 bytes is cut after 500, while the reply still announces 1001.
        route.cutAfterBytes = static_cast<long long>(route.body.size() / 2);
        break;
    case Fault::Hang:
        route.hang = true;
        break;
    case Fault::Damaged:
        route.body = damaged(route.body);
        break;
    case Fault::Empty:
        route.status = 200;
        route.body.clear();
        break;
    }
}

std::string UpdateService::damaged(const std::string& archive)
{
    // A local file header: 30 bytes, the name, the extra field, then the entry's data.
    const std::size_t kHeader = 30;
    if (archive.size() < kHeader)
    {
        return archive;
    }
    // The lengths of the name and the extra field sit at offsets 26 and 28, within the 30 bytes
    // just checked. A name of 8 bytes and no extra field put the data at 38, so byte 40 is
    // changed.
    const std::size_t data = kHeader + littleEndian16(archive, 26) + littleEndian16(archive, 28);
    std::string bytes = archive;
    if (data + 2 < bytes.size())
    {
        // XOR with a non-zero value always changes the byte, and the size stays the same, so a
        // check of the length alone does not notice.
        bytes[data + 2] = static_cast<char>(bytes[data + 2] ^ 0x5A);
    }
    return bytes;
}

} // namespace loopback
