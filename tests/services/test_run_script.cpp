// scripts/run, headless, as a person runs it: it starts the sample services, runs the client on
// the sample against them, and stops the services however the client's run ends: by itself,
// failing, interrupted from the terminal, killed, or with the script itself stopped. The
// services take free ports (GC_SERVICES_PORTS=any), so the run collides with nothing.
#include "services/support/ServicesProgram.h"

#include "common/BackgroundProgram.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"
#include "common/Wait.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// One run of scripts/run with this documents folder; when `endsWhenDone`, on a package like the
// sample whose configuration also lets the tour end the client.
class ScriptRun
{
public:
    ScriptRun(const std::string& clientArguments, bool endsWhenDone)
    {
        std::string package;
        if (endsWhenDone)
        {
            const std::string sample = servicestest::samplePackage();
            std::string plist = gctest::readFile(sample + "/config.plist");
            const std::string end = "</dict>";
            plist.insert(plist.rfind(end), "\t<key>tourEndsWhenDone</key>\n\t<string>1</string>\n");
            gctest::linkEntries(sample, m_package.path(), {"config.plist"});
            gctest::writeFile(m_package.file("config.plist"), plist);
            package = " --package " + gctest::shellQuoted(m_package.path());
        }
        m_run.reset(new gctest::BackgroundProgram(
            "exec env -u DISPLAY -u WAYLAND_DISPLAY GC_SERVICES_PORTS=any BUILD_DIR=" +
            gctest::shellQuoted(GC_BINARY_DIR) + " " +
            gctest::shellQuoted(GC_SOURCE_DIR "/scripts/run") + package + " " + clientArguments +
            " --documents " + gctest::shellQuoted(m_documents.path())));
    }

    gctest::BackgroundProgram& program() { return *m_run; }

    // The pid of the group's process whose command line holds the text; 0 when none lives.
    pid_t processOf(const std::string& text) const
    {
        for (const auto& process : m_run->liveGroup())
        {
            if (contains(process.commandLine, text))
            {
                return process.pid;
            }
        }
        return 0;
    }

    // Both the services and the client are up and talking.
    // (the services write their log at once; the client its own when it ends)
    bool waitUntilPlaying() { return m_run->waitForOutput("gcservices: game: 旅行者 says "); }

private:
    gctest::ScratchFolder m_documents{"run"};
    gctest::ScratchFolder m_package{"run-package"};
    std::unique_ptr<gctest::BackgroundProgram> m_run;
};

} // namespace

// The cases share the build folder, which the script brings up to date before each run, so
// they run one after another.
TEST(RunScript, StartsTheServicesRunsTheClientAgainstThemAndStopsThemWhateverEndsTheRun)
{
    {
        SCOPED_TRACE("the client ends by itself");
        ScriptRun run("--frames 100000", true);
        EXPECT_EQ(0, run.program().waitForExit()) << run.program().output();
        const std::string output = run.program().output();
        EXPECT_TRUE(contains(output, "gcservices: ready")) << output;
        EXPECT_TRUE(contains(output, "tour: greeting from ")) << output;
        EXPECT_TRUE(contains(output, "tour: reply 101: 2 -1234 123456789 -9876543210 你好 2"))
            << output;
        EXPECT_TRUE(contains(output, "tour: map to enter for ")) << output;
        EXPECT_TRUE(contains(output, "tour: chat echo: ")) << output;
        EXPECT_TRUE(contains(output, "gcservices: stopped")) << output;
        EXPECT_TRUE(run.program().waitForGroupEnd()) << "something of the run is still there";
    }
    {
        SCOPED_TRACE("the client fails");
        ScriptRun run("--size 0x0", false);
        EXPECT_EQ(2, run.program().waitForExit()) << run.program().output();
        EXPECT_TRUE(contains(run.program().output(), "gcservices: stopped"))
            << run.program().output();
        EXPECT_TRUE(run.program().waitForGroupEnd());
    }
    {
        SCOPED_TRACE("Ctrl-C in the terminal");
        ScriptRun run("--frames 100000000", false);
        ASSERT_TRUE(run.waitUntilPlaying()) << run.program().output();
        run.program().signalGroup(SIGINT);
        EXPECT_EQ(130, run.program().waitForExit()) << run.program().output();
        EXPECT_TRUE(contains(run.program().output(), "gcservices: stopped"))
            << run.program().output();
        EXPECT_TRUE(run.program().waitForGroupEnd());
    }
    {
        SCOPED_TRACE("the client killed");
        ScriptRun run("--frames 100000000", false);
        ASSERT_TRUE(run.waitUntilPlaying()) << run.program().output();
        const pid_t client = run.processOf(gctest::builtProgram("gameclient"));
        ASSERT_NE(0, client);
        kill(client, SIGKILL);
        EXPECT_EQ(128 + SIGKILL, run.program().waitForExit()) << run.program().output();
        EXPECT_TRUE(run.program().waitForGroupEnd());
    }
    {
        SCOPED_TRACE("the script stopped");
        ScriptRun run("--frames 100000000", false);
        ASSERT_TRUE(run.waitUntilPlaying()) << run.program().output();
        run.program().signal(SIGTERM);
        EXPECT_EQ(143, run.program().waitForExit()) << run.program().output();
        EXPECT_TRUE(run.program().waitForGroupEnd());
    }
}

// Refused before anything is set up or built.
TEST(RunScript, WithAnyPortsTheClientNeedsADocumentsFolder)
{
    const gctest::ProgramRun run =
        gctest::runCommand("env -u DISPLAY -u WAYLAND_DISPLAY GC_SERVICES_PORTS=any BUILD_DIR=" +
                           gctest::shellQuoted(GC_BINARY_DIR) + " timeout 60 " +
                           gctest::shellQuoted(GC_SOURCE_DIR "/scripts/run") + " --frames 1 2>&1");
    EXPECT_EQ(2, run.exitCode) << run.output;
    EXPECT_TRUE(contains(run.output, "run: GC_SERVICES_PORTS=any needs --documents DIR"))
        << run.output;
}
