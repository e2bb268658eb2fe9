/*
 * Runs the sample account, payment, update and game services as one foreground process until a
 * stop signal arrives. The arguments become options, the package and data folders are loaded into
 * a setup, and ports given on the command line replace the package's before the services are built
 * from it. Only after they listen are the client configuration, the client package and the ports
 * file written, since a port requested as 0 is not known earlier. The main thread then waits for a
 * signal, stops the services and removes the ports file. Stop signals have to be blocked before
 * the services start.
 */
#include "tools/ServicesTool.h"

#include "tools/CommandLine.h"
#include "tools/SampleServices.h"

#include "host/foundation/NSPropertyListSerialization.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <ostream>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace tools {

namespace {

// The values run returns: a normal stop, a requested help text and a parent that is already gone
// all count as kStopped.
constexpr int kStopped = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

struct Options
{
    std::string packageDir = GC_BUNDLED_SAMPLE_DIR;
    std::string dataDir = GC_SAMPLE_SERVICES_DIR;
    // Where the package's ports are not wanted.
    std::optional<int> gamePort;
    // An empty optional means the option was not given. A plain int could not say that with 0,
    // which is a valid request for any free port.
    std::optional<int> updatePort;
    std::optional<int> accountPort;
    // These three paths stay empty unless asked for, and run skips the matching output when they
    // are.
    std::string portsFile;
    std::string clientConfig;
    std::string clientPackage;
    bool stopWithParent = false;
};

// Fills options from left to right, so a repeated option keeps its last value. On false, error
// holds the reason and options may be partly filled.
bool parse(const std::vector<std::string>& args, Options& options, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg == "--stop-with-parent")
        {
            options.stopWithParent = true;
            continue;
        }
        // Names are checked before the value is looked for, so a misspelt last argument is
        // reported as unknown and not as lacking a value.
        const bool valued = arg == "--package" || arg == "--data" || arg == "--game-port" ||
                            arg == "--update-port" || arg == "--account-port" ||
                            arg == "--ports-file" || arg == "--client-config" ||
                            arg == "--client-package";
        if (!valued)
        {
            error = "unknown argument " + arg;
            return false;
        }
        if (i + 1 >= args.size())
        {
            error = arg + " needs a value";
            return false;
        }
        // The next argument is taken as the value whatever it looks like: "--data --package" makes
        // "--package" the data folder. The reference arg still names the option after i moves on.
        const std::string& value = args[++i];
        if (arg == "--package")
        {
            options.packageDir = value;
        }
        else if (arg == "--data")
        {
            options.dataDir = value;
        }
        else if (arg == "--ports-file")
        {
            options.portsFile = value;
        }
        else if (arg == "--client-config")
        {
            options.clientConfig = value;
        }
        else if (arg == "--client-package")
        {
            options.clientPackage = value;
        }
        else
        {
            // Whatever reaches this branch is a port option, and the last case falls to the
            // account port. A new option with a value needs its own branch above, or its value
            // would be read as that port.
            std::optional<int>& port = arg == "--game-port"     ? options.gamePort
                                       : arg == "--update-port" ? options.updatePort
                                                                : options.accountPort;
            port = SampleServices::portNumber(value);
            if (!port)
            {
                error = arg + " takes a port from 0 (any free one) to 65535";
                return false;
            }
        }
    }
    return true;
}

// Written whole or not at all, so a reader never sees half of it.
bool writeAtomically(const std::string& path, const std::string& text)
{
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::path target(path);
    if (target.has_parent_path())
    {
        fs::create_directories(target.parent_path(), code);
    }
    // The scratch file lies beside the target, so the rename stays within one folder: "ports.txt"
    // is first written as "ports.txt.writing".
    const std::string scratch = path + ".writing";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out write errors that buffering would hide, and also catches a stream
        // that never opened, for instance because the folder could not be created. The target is
        // untouched at this point.
        if (!out.flush())
        {
            fs::remove(scratch, code);
            return false;
        }
    }
    // The enclosing block has closed the stream by now. The rename replaces an existing target in
    // one step and sets code afresh, so an earlier folder error does not affect the result.
    fs::rename(scratch, target, code);
    return !code;
}

// The client's configuration at FILE pointed at the services: the file as it stands when
// there is one (so the caller's own keys stay), else the package's.
bool writeClientConfiguration(const std::string& path, const SampleServices& services,
                              const SampleServices::Setup& setup, std::string& error)
{
    // The package's configuration is the starting point and is replaced only when the file exists.
    // A file that cannot be read as a dictionary ends the call before anything is written over it.
    Json::Value config = setup.clientConfiguration;
    std::error_code code;
    if (std::filesystem::exists(path, code))
    {
        std::string reason;
        if (!host::NSPropertyListSerialization::propertyListWithContentsOfFile(path, config,
                                                                               &reason) ||
            !config.isObject())
        {
            error = path + " is not a property list of a configuration: " + reason;
            return false;
        }
    }
    if (!writeAtomically(path, host::NSPropertyListSerialization::dataWithPropertyList(
                                   services.clientConfiguration(config))))
    {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The ports come from the running services and not from the options, where 0 may stand for a port
// still to be chosen. The pid is this process, the one that waits for the stop signals.
std::string portsText(const SampleServices& services)
{
    return "game=" + std::to_string(services.gamePort()) +
           "\nupdate=" + std::to_string(services.updatePort()) +
           "\naccount=" + std::to_string(services.accountPort()) +
           "\npid=" + std::to_string(getpid()) + "\n";
}

void describe(const SampleServices& services, const SampleServices::Setup& setup, std::ostream& out)
{
    std::string accounts;
    for (const auto& account : setup.accounts)
    {
        accounts += (accounts.empty() ? "" : ", ") + account.first;
    }
    std::string archives;
    for (const auto& archive : setup.archives)
    {
        // Every archive brings its own leading comma because the list follows the word "forced" or
        // "optional"; the other two lists begin their phrase and leave out the first comma.
        archives += ", " + archive.first;
    }
    std::string cards;
    for (const auto& card : setup.cards)
    {
        cards += (cards.empty() ? "" : ", ") + std::to_string(card.faceValue);
    }
    out << "gcservices: account and payment service at " << services.accountBaseURL()
        << " (accounts " << accounts
        << (cards.empty() ? std::string("; any prepaid card")
                          : "; prepaid cards of " + cards + " yuan")
        << ")\n"
        << "gcservices: update service at " << services.updateBaseURL() << " (version "
        << setup.version << (setup.forceFlag == "1" ? ", forced" : ", optional") << archives
        << ")\n"
        << "gcservices: game server at 127.0.0.1:" << services.gamePort() << " (map "
        << setup.world.mapPath << ")\n"
        << "gcservices: ready; Ctrl-C stops it" << std::endl;
}

// Blocks the stop signals in every thread (the services' threads inherit the mask), so
// only sigwait receives them.
sigset_t stopSignals()
{
    // This only builds the set. run blocks it and later hands the same set to sigwait, so a signal
    // added here is covered in both places.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

} // namespace

// Goes to out when help is asked for and to err after bad arguments. The option names are repeated
// from parse, so the two have to be changed together.
const char* ServicesTool::usage()
{
    return "usage: gcservices [--package DIR] [--data DIR]\n"
           "                  [--game-port N] [--update-port N] [--account-port N]\n"
           "                  [--ports-file FILE] [--client-config FILE] [--client-package DIR]\n"
           "                  [--stop-with-parent]\n"
           "Serves the sample package's account and payment service, update service and game\n"
           "server on 127.0.0.1 until interrupted.\n"
           "  --package DIR        the package whose config.plist and settings/sdk.json name the\n"
           "                       ports (default: the bundled sample)\n"
           "  --data DIR           what is served: services.json, the notice, the archive folders\n"
           "                       (default: tools/sample-services of the source tree)\n"
           "  --game-port N, --update-port N, --account-port N\n"
           "                       listen there instead (0: any free port)\n"
           "  --ports-file FILE    once listening, write game=, update=, account= and pid= lines\n"
           "                       (removed at the stop)\n"
           "  --client-config FILE once listening, point the client configuration FILE (the\n"
           "                       package's config.plist when FILE does not exist) at the ports\n"
           "  --client-package DIR once listening, copy the package to DIR (new or empty) with\n"
           "                       its config.plist and settings/sdk.json pointed at the ports\n"
           "  --stop-with-parent   stop when the process that started gcservices ends\n";
}

int ServicesTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (asksForHelp(args))
    {
        out << usage();
        return kStopped;
    }
    Options options;
    std::string error;
    if (!parse(args, options, error))
    {
        err << "gcservices: " << error << "\n" << usage();
        return kBadArguments;
    }

    // Read before the request below, so that a parent that ends in between shows up as a changed
    // parent id.
    const pid_t parent = getppid();
    if (options.stopWithParent)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have gone before the request was made.
        if (getppid() != parent)
        {
            return kStopped;
        }
    }
    const sigset_t signals = stopSignals();
    // This must come before the services start their threads, which inherit the mask. A stop
    // signal that arrives during start-up stays pending and is picked up by sigwait as soon as it
    // is reached.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A client that goes away mid-reply must not end the services.
    std::signal(SIGPIPE, SIG_IGN);

    SampleServices::Setup setup;
    if (!SampleServices::load(options.packageDir, options.dataDir, setup, error))
    {
        err << "gcservices: " << error << std::endl;
        return kFailed;
    }
    for (const std::string& warning : setup.warnings)
    {
        err << "gcservices: " << warning << std::endl;
    }
    // The overrides have to be in place before the services are built from setup. A given 0 also
    // replaces the package's port, as value_or looks only at whether a value is present.
    setup.gamePort = options.gamePort.value_or(setup.gamePort);
    setup.updatePort = options.updatePort.value_or(setup.updatePort);
    setup.accountPort = options.accountPort.value_or(setup.accountPort);

    // Declared ahead of services so that it outlives them: their log callback holds a reference to
    // it.
    std::mutex outMutex;
    SampleServices services(setup, [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(outMutex);
        out << "gcservices: " << line << std::endl;
    });
    if (!services.start(error))
    {
        err << "gcservices: " << error << std::endl;
        return kFailed;
    }
    if (!options.clientConfig.empty() &&
        !writeClientConfiguration(options.clientConfig, services, setup, error))
    {
        err << "gcservices: " << error << std::endl;
        return kFailed;
    }
    if (!options.clientPackage.empty() &&
        !services.writeClientPackage(options.packageDir, options.clientPackage, error))
    {
        err << "gcservices: " << error << std::endl;
        return kFailed;
    }
    // Written last of the three outputs, so when the ports file appears the client configuration
    // and package are already complete.
    if (!options.portsFile.empty() && !writeAtomically(options.portsFile, portsText(services)))
    {
        err << "gcservices: cannot write " << options.portsFile << std::endl;
        return kFailed;
    }
    {
        std::lock_guard<std::mutex> lock(outMutex);
        describe(services, setup, out);
    }

    int received = 0;
    sigwait(&signals, &received);
    // Stopped without holding outMutex, because a line logged during the stop takes that lock in
    // the callback.
    services.stop();
    if (!options.portsFile.empty())
    {
        std::error_code code;
        std::filesystem::remove(options.portsFile, code);
    }
    std::lock_guard<std::mutex> lock(outMutex);
    out << "gcservices: stopped" << std::endl;
    return kStopped;
}

} // namespace tools
