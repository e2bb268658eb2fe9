// gameclient killed with SIGKILL at named moments of putting resources of a few thousand small
// files in place, and started again: while the packaged archives are unpacked or moved in,
// while the downloaded version is unpacked, once the journal of its moves is written, in the
// middle of the moves and once the version is recorded. The client runs as a program of its
// own against the sample services (on free loopback ports): its test build, which stops itself
// at the moment the test names (GC_UPDATER_HALT_AT), so the kill lands there and nowhere else;
// the shipped gameclient has no such switch. After the kill the override folder holds the old
// version whole wherever nothing had moved in yet (and the kills in the middle of the moves
// are shown to land there); after the next start it holds the new version whole, the version
// is recorded and nothing of the staging (no staging folder, no journal, no half-written
// entry) is left.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/support/AppTestSupport.h"
#include "common/BackgroundProgram.h"
#include "common/Files.h"
#include "common/FolderListing.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/zip/ZipArchive.h"
#include "tools/ZipWriter.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = GC_SOURCE_DIR "/sample";
const std::string kServicesData = GC_SOURCE_DIR "/tools/sample-services";
const char* const kNewVersion = "1.0.1";
const int kPackagedEntries = 2000;
const int kUpdateEntries = 3000;
const double kRunSeconds = 120;

std::string smallFile(const std::string& version, int index)
{
    return version + " file " + std::to_string(index) + "\n";
}

// The packaged archive the old version adds to the sample's: small/0.txt ...
bool writePackagedArchive(const std::string& path)
{
    std::vector<tools::ZipWriter::Entry> entries;
    for (int i = 0; i < kPackagedEntries; ++i)
    {
        entries.push_back({"small/" + std::to_string(i) + ".txt", smallFile("old", i)});
    }
    std::string error;
    return tools::ZipWriter::write(path, entries, error);
}

// The downloaded version: half of it replaces the packaged files, half is new.
bool writeUpdateArchive(const std::string& path)
{
    std::vector<tools::ZipWriter::Entry> entries;
    for (int i = 0; i < kUpdateEntries / 2; ++i)
    {
        entries.push_back({"assets/small/" + std::to_string(i) + ".txt", smallFile("new", i)});
        entries.push_back({"assets/fresh/" + std::to_string(i) + ".txt", smallFile("new", i)});
    }
    std::string error;
    return tools::ZipWriter::write(path, entries, error);
}

// What the override folder holds right after the kill.
enum class Killed {
    InTheOldVersion,
    Midway,
    InTheNewVersion
};

struct Interruption
{
    const char* point;
    Killed killed;
    // The start after it finishes the moves that a journal names.
    bool finishesMoves;
};

void PrintTo(const Interruption& interruption, std::ostream* out)
{
    *out << interruption.point;
}

// The sample services with the newer version, and the package with its many small files.
class UpdatingClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tools::SampleServices::Setup setup;
        std::string error;
        ASSERT_TRUE(tools::SampleServices::load(kSample, kServicesData, setup, error)) << error;
        setup.accountPort = 0;
        setup.updatePort = 0;
        setup.gamePort = 0;
        setup.version = kNewVersion;
        setup.forceFlag = "1";
        // without a notice, the splash screen hands over as soon as the update is done
        setup.notice.clear();
        ASSERT_TRUE(writeUpdateArchive(m_update));
        setup.archives = {{"res_many.zip", gctest::readFile(m_update)}};
        m_services =
            std::make_unique<tools::SampleServices>(setup, [this](const std::string& line) {
                if (line.find("res_many.zip") != std::string::npos)
                {
                    ++m_archiveRequests;
                }
            });
        ASSERT_TRUE(m_services->start(error)) << error;
        ASSERT_TRUE(m_services->writeClientPackage(kSample, m_package, error)) << error;
        ASSERT_TRUE(writePackagedArchive(m_package + "/res_small.zip"));
        m_oldVersion = expectedOverrideFolder("old", false);
        m_newVersion = expectedOverrideFolder("new", true);
    }
    void TearDown() override
    {
        if (m_services)
        {
            m_services->stop();
        }
    }

    // The override folder as the package's archives (and the update's) make it.
    gctest::FolderListing expectedOverrideFolder(const std::string& name, bool updated)
    {
        const std::string documents = m_scratch.folder("expected-" + name);
        std::vector<std::pair<std::string, std::string>> unpackings;
        for (const std::string& file :
             host::NSFileManager::defaultManager()->contentsOfDirectoryAtPath(m_package))
        {
            if (fs::path(file).extension() == ".zip")
            {
                unpackings.emplace_back(m_package + "/" + file, documents + "/assets");
            }
        }
        if (updated)
        {
            unpackings.emplace_back(m_update, documents);
        }
        for (const auto& unpacking : unpackings)
        {
            host::ZipArchive zip;
            EXPECT_TRUE(zip.unzipOpenFile(unpacking.first));
            EXPECT_TRUE(zip.unzipFileTo(unpacking.second, true)) << unpacking.first;
        }
        return gctest::listFolder(documents + "/assets");
    }

    // The test build of the client, halting where `haltAt` says (or the shipped one).
    std::string command(const std::string& haltAt,
                        const std::string& program = "tests/halting_gameclient") const
    {
        // whatever the client keeps beside its documents stays in the scratch folder too
        return "exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" +
               gctest::shellQuoted(m_scratch.file("data")) +
               " GC_UPDATER_HALT_AT=" + gctest::shellQuoted(haltAt) + " " +
               gctest::shellQuoted(gctest::builtProgram(program)) +
               " --headless --frames 100000000 --package " + gctest::shellQuoted(m_package) +
               " --documents " + gctest::shellQuoted(m_documents);
    }

    std::string installedVersion() const
    {
        Json::Value defaults;
        host::NSJSONSerialization::JSONObjectWithData(
            gctest::readFile(m_documents + "/UserDefaults.json"), defaults);
        return defaults.isObject() && defaults["appVersion"].isString()
                   ? defaults["appVersion"].asString()
                   : "";
    }

    gctest::ScratchFolder m_scratch{"interrupted-update"};
    const std::string m_package = m_scratch.file("package");
    const std::string m_documents = m_scratch.file("documents");
    const std::string m_update = m_scratch.file("res_many.zip");
    std::atomic<int> m_archiveRequests{0};
    std::unique_ptr<tools::SampleServices> m_services;
    gctest::FolderListing m_oldVersion;
    gctest::FolderListing m_newVersion;
};

class InterruptedUpdate : public UpdatingClient, public ::testing::WithParamInterface<Interruption>
{};

TEST_P(InterruptedUpdate, TheNextStartFindsOneWholeVersionAndNoLeftovers)
{
    const Interruption interruption = GetParam();
    ASSERT_NE(m_oldVersion, m_newVersion);
    {
        gctest::BackgroundProgram client(command(interruption.point));
        ASSERT_TRUE(client.started());
        ASSERT_TRUE(client.waitForOutput(std::string("updater: halted at ") + interruption.point,
                                         kRunSeconds))
            << client.output();
        client.signal(SIGKILL);
        EXPECT_EQ(128 + SIGKILL, client.waitForExit(30));
    }
    const std::string overrideFolder = m_documents + "/assets";
    const gctest::FolderListing killed = gctest::listFolder(overrideFolder);
    EXPECT_EQ(interruption.killed == Killed::InTheOldVersion, killed == m_oldVersion)
        << gctest::firstDifference(m_oldVersion, killed);
    EXPECT_EQ(interruption.killed == Killed::InTheNewVersion, killed == m_newVersion)
        << gctest::firstDifference(m_newVersion, killed);
    EXPECT_EQ(interruption.finishesMoves, fs::exists(m_documents + "/.update-staging/journal"));

    const int requestsBefore = m_archiveRequests.load();
    {
        gctest::BackgroundProgram client(command(""));
        ASSERT_TRUE(client.started());
        ASSERT_TRUE(client.waitForOutput("AppController::platformLogin", kRunSeconds))
            << client.output();
        client.signal(SIGKILL);
        client.waitForExit(30);
        const std::string log = client.output();
        EXPECT_EQ(interruption.finishesMoves,
                  log.find("interrupted moves of version 1.0.1 are finished") != std::string::npos)
            << log;
    }
    if (interruption.finishesMoves)
    {
        EXPECT_EQ(requestsBefore, m_archiveRequests.load()) << "the start finished the moves";
    }
    EXPECT_EQ("", gctest::firstDifference(m_newVersion, gctest::listFolder(overrideFolder)));
    EXPECT_EQ(kNewVersion, installedVersion());
    const gctest::FolderListing documents = gctest::listFolder(m_documents);
    EXPECT_FALSE(fs::exists(m_documents + "/.update-staging"));
    EXPECT_EQ(std::vector<std::string>{}, gctest::entriesNamedLike(documents, ".unzip-"));
}

INSTANTIATE_TEST_SUITE_P(
    AtEachMoment, InterruptedUpdate,
    ::testing::Values(Interruption{"packaged-staged:1200", Killed::Midway, false},
                      Interruption{"packaged-moved:2", Killed::Midway, false},
                      Interruption{"update-staged:1500", Killed::InTheOldVersion, false},
                      Interruption{"journal-written", Killed::InTheOldVersion, true},
                      Interruption{"update-moved:700", Killed::Midway, true},
                      Interruption{"version-recorded", Killed::InTheNewVersion, true}),
    [](const ::testing::TestParamInfo<Interruption>& info) {
        std::string name;
        for (const char* c = info.param.point; *c && *c != ':'; ++c)
        {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// A variable left exported after the kill tests must not freeze a player's client: the shipped
// program passes every halt point and runs on to the login.
TEST_F(UpdatingClient, TheShippedProgramRunsOnWhateverHaltPointItsEnvironmentNames)
{
    gctest::BackgroundProgram client(command("packaged-staged:1", "gameclient"));
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(client.waitForOutput("AppController::platformLogin", kRunSeconds))
        << client.output();
    EXPECT_EQ(std::string::npos, client.output().find("halted at")) << client.output();
    EXPECT_EQ("",
              gctest::firstDifference(m_newVersion, gctest::listFolder(m_documents + "/assets")));
}

} // namespace
