/*
 * Runs the program inside the test process and gathers what it left into one value, and reads
 * screenshots back for colour checks. runDemo adds the folder arguments and the demonstration's
 * engine, then hands over to runProgram, which redirects the UI lines and the log while the
 * program runs. The UI sink is shared by the process, so one run must end before the next begins.
 */
#include "app/support/DemoRun.h"

#include <cstdlib>
#include <memory>

#include "app/Program.h"
#include "app/support/DemoLogin.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"
#include "host/ui/UIEventLog.h"

namespace apptest {

bool DemoRun::hasUILine(const std::string& text) const
{
    for (const std::string& line : uiLines)
    {
        if (line.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

std::string DemoRun::text() const
{
    std::string all;
    for (const std::string& line : uiLines)
    {
        all += "ui: " + line + "\n";
    }
    return all + log;
}

DemoRun runDemo(const gctest::ScratchFolder& folder, std::vector<std::string> args)
{
    args.insert(args.end(),
                {"--package", folder.folder("package"), "--documents", folder.folder("documents")});
    DemoEngine engine;
    // The factory keeps a reference to the local engine, which lives until runProgram has
    // returned.
    return runProgram(engine, args,
                      [&engine] { return std::make_shared<DemoAppDelegate>(engine); });
}

DemoRun runProgram(cocos2d::CCApplication& engine, const std::vector<std::string>& args,
                   const host::UIApplicationDelegateFactory& delegates)
{
    DemoRun run;
    gctest::LogCapture log;
    host::UIEventLog::setSink([&run](const std::string& line) { run.uiLines.push_back(line); });
    Program program;
    run.exitCode = program.run(args, engine, delegates);
    // The sink writes into the local run, so an empty one replaces it before the function ends.
    host::UIEventLog::setSink(host::UIEventLog::Sink());
    run.log = log.text();
    return run;
}

bool DemoPicture::near(int x, int y, int r, int g, int b, int tolerance) const
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
    {
        return false;
    }
    // Rows lie one after the other without padding: with width 100 and 4 channels, x 3 and y 2
    // start at byte (2 * 100 + 3) * 4 = 812.
    const unsigned char* p = &image.pixels[((size_t)y * image.width + x) * image.channels];
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
           std::abs(p[2] - b) <= tolerance;
}

DemoPicture readScreenshot(const std::string& path)
{
    DemoPicture picture;
    base::ImageCodec::decodeFile(path, &picture.image);
    if (const char* keep = std::getenv("GC_DEMO_SCREENSHOTS"))
    {
        // A path without a slash gives its whole name, since npos + 1 is 0.
        gctest::writeFile(std::string(keep) + "/" + path.substr(path.rfind('/') + 1),
                          gctest::readBytes(path));
    }
    return picture;
}

} // namespace apptest
