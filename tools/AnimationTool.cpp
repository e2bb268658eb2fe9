/*
 * Writes each sample animation as a picture and a JSON document that share a base name, and turns
 * the outcome into an exit code. run() sorts the arguments into the --plain switch and the
 * operands, then hands the one folder to writeSamples, which encodes, optionally scrambles and
 * saves the files through writeFile. Results go to out and failures to err.
 */
#include "tools/AnimationTool.h"

#include "engine_changes/resource/ResourceFile.h"
#include "engine_changes/resource/ResourceScramble.h"
#include "tools/CommandLine.h"
#include "tools/SampleAnimations.h"

#include <ostream>

namespace tools {

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes, std::ostream& err)
{
    // An empty buffer counts as a failed write, so a picture that could not be encoded ends the
    // command instead of leaving an empty file.
    if (bytes.empty() || !cocos2d::ResourceFile::writeAll(path, bytes.data(), bytes.size()))
    {
        err << "gcanimation: cannot write " << path << "\n";
        return false;
    }
    return true;
}

int writeSamples(const std::string& folder, bool scramble, std::ostream& out, std::ostream& err)
{
    for (const SampleAnimation& animation : sampleAnimations())
    {
        std::vector<unsigned char> picture = animation.picture.png();
        // the client unscrambles pictures while its scramble flag is on, as it is in the game
        if (scramble)
        {
            // The bytes are changed in place, so this has to come after the PNG encoding and
            // before the write.
            cocos2d::ResourceScramble::scramble(picture.data(), picture.size());
        }
        const std::string text = animation.document.json();
        const std::string base = folder + "/" + animation.name;
        // The first failure ends the command; files of earlier animations stay in the folder.
        if (!writeFile(base + ".png", picture, err) ||
            !writeFile(base + ".amj", std::vector<unsigned char>(text.begin(), text.end()), err))
        {
            return kFailed;
        }
        out << animation.name << ": " << animation.document.frames.size() << " frames\n";
    }
    return kOk;
}

} // namespace

const char* AnimationTool::usage()
{
    return "usage: gcanimation samples [--plain] FOLDER\n"
           "  write the sample animations into FOLDER (NAME.amj and NAME.png each); the\n"
           "  pictures are stored scrambled, as the client reads them, unless --plain\n";
}

int AnimationTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (asksForHelp(args))
    {
        out << usage();
        return kOk;
    }
    bool plain = false;
    std::vector<std::string> operands;
    // Index 0 is the command word, so the operands start at 1. With no arguments the loop does not
    // run.
    for (size_t i = 1; i < args.size(); ++i)
    {
        if (args[i] == "--plain")
        {
            plain = true;
        }
        else
        {
            operands.push_back(args[i]);
        }
    }
    // The empty test must come first, since args[0] does not exist without arguments. "samples
    // --plain out" leaves one operand and passes; "samples a b" leaves two and gets the usage
    // text.
    if (args.empty() || args[0] != "samples" || operands.size() != 1)
    {
        err << usage();
        return kBadArguments;
    }
    return writeSamples(operands[0], !plain, out, err);
}

} // namespace tools
