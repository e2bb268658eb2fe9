// The downloads of the newer archives against the loopback update service: main addresses,
// backup passes, restarts, unpacking into the documents folder (a version's archives whole or
// not at all), and the downloaded files.
#include "updater/ArchiveDownloader.h"
#include "updater/ArchiveStaging.h"
#include "updater/DownloadedFiles.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/Files.h"
#include "common/FolderListing.h"

#include "config/Constants.h"
#include "host/foundation/NSUserDefaults.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using loopback::UpdateService;
using Address = UpdateService::Address;
using Fault = UpdateService::Fault;

// Keeps what an ArchiveDownloader reports for the checks after download(). The downloader is given
// this object's address once, in SetUp, so a test starts a new round by assigning a fresh
// RecordingDownloads to the same object: the address stays good while the counts and flags start
// over.
class RecordingDownloads : public ArchiveDownloaderDelegate
{
public:
    void downloaderWillDownload() override { ++passes; }
    void downloaderProgress(float fraction) override { progress.push_back(fraction); }
    void downloaderDidFinish() override { finished = true; }
    void downloaderNeedsRestart(const std::string& reason) override
    {
        restart = true;
        this->reason = reason;
    }
    bool ended() const { return finished || restart; }

    int passes = 0;
    std::vector<float> progress;
    bool finished = false;
    bool restart = false;
    std::string reason;
};

class ArchiveDownloadsTest : public updatertest::UpdaterTest
{
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        m_downloader = ArchiveDownloader::create(&m_delegate);
    }
    void TearDown() override
    {
        // Detached while the pointer is still held: the downloader is shared, so dropping this
        // reference alone need not end it. The world stops last, as the downloader works with its
        // service and run loop.
        m_downloader->detach();
        m_downloader.reset();
        UpdaterTest::TearDown();
    }

    // Puts one file under "assets/" in the archive, and that folder unpacks to the override
    // directory: serve("a.zip", "one.txt", "first") ends up as overridePath() + "/one.txt".
    void serve(const std::string& name, const std::string& file, const std::string& content)
    {
        m_service.addArchive(name, updatertest::archiveOf({{"assets/" + file, content}}));
    }
    VersionConfiguration::Archive archive(const std::string& name, bool withBackup = true) const
    {
        return {m_service.archiveURL(name, Address::Main),
                withBackup ? m_service.archiveURL(name, Address::Backup) : ""};
    }
    // A failed ASSERT_TRUE returns from this helper alone, so the calling test goes on to its own
    // checks. A further round needs a fresh delegate first, since ended() would still be true from
    // the last one and the wait would be over at once.
    void download()
    {
        m_downloader->downLoadResource(false);
        ASSERT_TRUE(runFramesUntil([this]() { return m_delegate.ended(); }));
    }

    // Declared before the downloader and so destroyed after it: the address given to create()
    // outlives the member that uses it.
    RecordingDownloads m_delegate;
    std::shared_ptr<ArchiveDownloader> m_downloader;
};

TEST_F(ArchiveDownloadsTest, AllMainDownloadsArriveAndUnpackIntoTheDocumentsFolder)
{
    serve("a.zip", "one.txt", "first");
    serve("b.zip", "two.txt", "second");
    // The version to record is taken from this key, so it has to be set before the download; the
    // check below sees it arrive as the app version.
    host::NSUserDefaults::standardUserDefaults()->setString(Constants::kNewVersionKey, "1.0.1");
    m_downloader->addArchives({archive("a.zip"), archive("b.zip")});
    download();
    EXPECT_TRUE(m_delegate.finished);
    EXPECT_EQ("1.0.1", Constants::getAppVersion()) << "recorded once the files are in place";
    EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
    EXPECT_EQ(1, m_delegate.passes);
    EXPECT_EQ(2, m_downloader->linkSucess());
    EXPECT_EQ("first", gctest::readFile(overridePath() + "/one.txt"));
    EXPECT_EQ("second", gctest::readFile(overridePath() + "/two.txt"));
    EXPECT_FALSE(fs::exists(documentsPath() + "/a.zip")) << "unpacked downloads are removed";
    EXPECT_FALSE(fs::exists(documentsPath() + "/b.zip"));
    EXPECT_EQ(0, m_service.hits("a.zip", Address::Backup));
    ASSERT_FALSE(m_delegate.progress.empty());
    EXPECT_EQ(1.0f, m_delegate.progress.back());
    for (float fraction : m_delegate.progress)
    {
        EXPECT_GE(fraction, 0.0f);
        EXPECT_LE(fraction, 1.0f);
    }
}

TEST_F(ArchiveDownloadsTest, AnEmptyListCompletesAtOnce)
{
    download();
    EXPECT_TRUE(m_delegate.finished);
}

TEST_F(ArchiveDownloadsTest, BackupPassesAskOnlyForWhatFailed)
{
    serve("a.zip", "one.txt", "first");
    serve("b.zip", "two.txt", "second");
    serve("c.zip", "three.txt", "third");
    m_service.setFault("a.zip", Address::Main, Fault::NotFound);
    m_service.setFault("b.zip", Address::Main, Fault::Drop);
    m_service.setFault("b.zip", Address::Backup, Fault::NotFound, 1);
    m_downloader->addArchives({archive("a.zip"), archive("b.zip"), archive("c.zip")});
    download();
    EXPECT_TRUE(m_delegate.finished) << m_delegate.reason;
    EXPECT_EQ(3, m_delegate.passes) << "the main pass and two backup passes";
    EXPECT_EQ(1, m_service.hits("a.zip", Address::Backup));
    EXPECT_EQ(2, m_service.hits("b.zip", Address::Backup));
    EXPECT_EQ(0, m_service.hits("c.zip", Address::Backup));
    EXPECT_EQ(1, m_service.hits("c.zip", Address::Main));
    EXPECT_EQ(3, m_downloader->linkSucess());
    EXPECT_EQ("second", gctest::readFile(overridePath() + "/two.txt"));
}

// First the main address fails and the backup is asked three times before the update gives up.
// Then the same archive comes without a backup address and the main failure alone leads to the
// restart. The service's counts run on over both halves, so a count still at 3 means that no new
// backup request was made.
TEST_F(ArchiveDownloadsTest, ThreeFailedBackupTriesOrNoBackupRestartTheUpdate)
{
    serve("a.zip", "one.txt", "first");
    // A reply cut short fails as a missing one does.
    m_service.setFault("a.zip", Address::Main, Fault::CutShort);
    m_service.setFault("a.zip", Address::Backup, Fault::NotFound);
    m_downloader->addArchives({archive("a.zip")});
    download();
    EXPECT_TRUE(m_delegate.restart);
    EXPECT_EQ(3, m_service.hits("a.zip", Address::Backup));
    EXPECT_FALSE(fs::exists(overridePath() + "/one.txt"));

    m_delegate = RecordingDownloads();
    m_downloader->reset();
    EXPECT_FALSE(fs::exists(documentsPath() + "/a.zip")) << "the restart leaves no download behind";
    EXPECT_TRUE(m_downloader->downloadRes().empty());
    EXPECT_EQ(0, m_downloader->linkSucess());
    m_downloader->addArchives({archive("a.zip", false)});
    download();
    EXPECT_TRUE(m_delegate.restart);
    EXPECT_EQ(3, m_service.hits("a.zip", Address::Backup)) << "no backup address, no backup try";
}

// With either fault b.zip counts as arrived, so the failure shows only at unpacking. The reason
// has to name b.zip, though good archives stand before and after it.
TEST_F(ArchiveDownloadsTest, RepliesThatDoNotUnpackRestartTheUpdateAndMoveNothingIn)
{
    serve("a.zip", "one.txt", "first");
    serve("b.zip", "two.txt", "second");
    serve("c.zip", "three.txt", "third");
    for (Fault fault : {Fault::ServerError, Fault::Damaged})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        fs::remove_all(overridePath());
        m_service.clearFaults();
        m_service.setFault("b.zip", Address::Main, fault);
        m_delegate = RecordingDownloads();
        m_downloader->reset();
        m_downloader->addArchives({archive("a.zip"), archive("b.zip"), archive("c.zip")});
        download();
        EXPECT_TRUE(m_delegate.restart);
        EXPECT_NE(std::string::npos, m_delegate.reason.find("b.zip"));
        EXPECT_EQ(0, m_service.hits("b.zip", Address::Backup)) << "a 500 reply counts as arrived";
        EXPECT_FALSE(fs::exists(overridePath() + "/one.txt"))
            << "the version's archives move in together or not at all";
        EXPECT_FALSE(fs::exists(overridePath() + "/two.txt"));
        EXPECT_FALSE(fs::exists(overridePath() + "/three.txt"));
        EXPECT_FALSE(fs::exists(ArchiveStaging::stagingAreaPath()));
        m_downloader->reset();
        EXPECT_FALSE(fs::exists(documentsPath() + "/a.zip")) << "the restart removes the downloads";
    }
}

// The documents folder but for the downloads themselves and the user defaults.
gctest::FolderListing documentsListing(const std::string& documents)
{
    gctest::FolderListing listing = gctest::listFolder(documents);
    for (auto it = listing.begin(); it != listing.end();)
    {
        // Paths in the listing are relative to the folder, so one without a slash lies at the top
        // level: "b.zip" is left out, while "assets/b.zip" would stay and show as a difference.
        const bool download =
            it->first.find('/') == std::string::npos && fs::path(it->first).extension() == ".zip";
        // The user defaults are left out because their file may be rewritten during a round.
        // erase() answers the iterator after the removed entry, so advancing in the loop head as
        // well would skip one.
        it = download || it->first == "UserDefaults.json" ? listing.erase(it) : std::next(it);
    }
    return listing;
}

TEST_F(ArchiveDownloadsTest, ARefusedArchiveLeavesTheDocumentsFolderByteForByteAsItWas)
{
    const std::string hostile = GC_SOURCE_DIR "/tests/host/fixtures/zip/";
    struct Case
    {
        const char* name;
        std::string archive;
        Fault fault;
    };
    const Case cases[] = {
        {"parent", gctest::readFile(hostile + "parent.zip"), Fault::None},
        {"absolute", gctest::readFile(hostile + "absolute.zip"), Fault::None},
        {"link", gctest::readFile(hostile + "link.zip"), Fault::None},
        {"device", gctest::readFile(hostile + "device.zip"), Fault::None},
        {"too large", gctest::readFile(hostile + "huge.zip"), Fault::None},
        {"lying size", gctest::readFile(hostile + "lying-size.zip"), Fault::None},
        {"bad checksum",
         updatertest::archiveOf({{"assets/b.txt", "the second archive's own file"}}),
         Fault::Damaged},
        {"not an archive", "<html>busy</html>", Fault::None},
        {"a store file", updatertest::archiveOf({{"assets/b.txt", "b"}, {"PERSISTENT", "{}"}}),
         Fault::None},
        {"a file over a folder",
         updatertest::archiveOf({{"assets/b.txt", "b"}, {"assets/kept", "a file"}}), Fault::None},
        {"a folder over a file",
         updatertest::archiveOf({{"assets/b.txt", "b"}, {"assets/one.txt/inner", "x"}}),
         Fault::None},
    };
    // The last two cases collide with these installed files: "assets/kept" would be a file where a
    // folder is, and "assets/one.txt/inner" needs a folder where a file is.
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/one.txt", "the installed one"));
    ASSERT_TRUE(gctest::writeFile(overridePath() + "/kept/deep.txt", "installed too"));
    ASSERT_TRUE(gctest::writeFile(documentsPath() + "/PERSISTENT", "{\"username\":\"kept\"}"));
    const gctest::FolderListing before = documentsListing(documentsPath());
    serve("a.zip", "one.txt", "the new one");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_service.clearFaults();
        m_service.addArchive("b.zip", c.archive);
        m_service.setFault("b.zip", Address::Main, c.fault);
        m_delegate = RecordingDownloads();
        m_downloader->reset();
        m_downloader->addArchives({archive("a.zip"), archive("b.zip", false)});
        download();
        EXPECT_TRUE(m_delegate.restart);
        EXPECT_EQ("", gctest::firstDifference(before, documentsListing(documentsPath())));
    }
}

TEST_F(ArchiveDownloadsTest, ArchivesCannotReplaceTheStoreFiles)
{
    const std::string persistent = documentsPath() + "/PERSISTENT";
    ASSERT_TRUE(gctest::writeFile(persistent, "{\"username\":\"kept\"}"));
    m_service.addArchive(
        "a.zip", updatertest::archiveOf({{"PERSISTENT", "{}"}, {"UserDefaults.json", "{}"}}));
    m_downloader->addArchives({archive("a.zip")});
    download();
    EXPECT_TRUE(m_delegate.restart);
    EXPECT_EQ("{\"username\":\"kept\"}", gctest::readFile(persistent));
}

// The name is what follows the path's last slash, with query and fragment cut first, so the slash
// in "?x=/y" does not count. The fallback is taken for an empty name, a leading dot, a backslash,
// and names that have a meaning in the documents folder (PERSISTENT, UserDefaults.json, assets).
// Escapes are not decoded, so "%2e%2e" is a plain name.
TEST_F(ArchiveDownloadsTest, DownloadFileNamesArePlainAndDistinct)
{
    const std::pair<const char*, const char*> names[] = {
        {"http://h/p/a.zip", "a.zip"},
        {"http://h/p/a.zip?x=/y#z", "a.zip"},
        {"http://h/p/..", "fallback"},
        {"http://h/p/", "fallback"},
        {"http://h", "fallback"},
        {"http://h/p/.hidden", "fallback"},
        {"http://h/p/..%2fx", "fallback"},
        {"http://h/p/a\\b.zip", "fallback"},
        {"http://h/PERSISTENT", "fallback"},
        {"http://h/UserDefaults.json", "fallback"},
        {"http://h/assets", "fallback"},
        {"http://h/%2e%2e", "%2e%2e"},
    };
    for (const auto& name : names)
    {
        EXPECT_EQ(name.second, ArchiveDownloader::downloadFileName(name.first, "fallback"))
            << name.first;
    }
    // No download starts here; the paths are settled when the archives are added. The second
    // res.zip would share the first one's path, so its place in the list goes in front, and the
    // third has no usable name and becomes archive-3.zip.
    m_downloader->addArchives({{"http://127.0.0.1/one/res.zip", ""},
                               {"http://127.0.0.1/two/res.zip", ""},
                               {"http://127.0.0.1/PERSISTENT", ""}});
    const auto& records = m_downloader->downloadRes();
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ(documentsPath() + "/res.zip", records[0]->filePath);
    EXPECT_EQ(documentsPath() + "/2-res.zip", records[1]->filePath);
    EXPECT_EQ(documentsPath() + "/archive-3.zip", records[2]->filePath);
}

// A removal needs both a note of the path and a plain file there: mine.zip stays until it is
// noted, and the folder stays although it is noted.
TEST_F(ArchiveDownloadsTest, RemoveDownloadFileRemovesOnlyWhatWasDownloaded)
{
    const std::string mine = documentsPath() + "/mine.zip";
    const std::string folder = documentsPath() + "/folder.zip";
    ASSERT_TRUE(gctest::writeFile(mine, "not downloaded"));
    ASSERT_TRUE(fs::create_directories(folder));
    EXPECT_FALSE(DownloadedFiles::removeDownloadFile(mine));
    EXPECT_TRUE(fs::exists(mine));
    DownloadedFiles::noteDownloadFile(folder);
    EXPECT_FALSE(DownloadedFiles::removeDownloadFile(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    DownloadedFiles::noteDownloadFile(mine);
    EXPECT_TRUE(DownloadedFiles::removeDownloadFile(mine));
    EXPECT_FALSE(fs::exists(mine));
}

} // namespace
