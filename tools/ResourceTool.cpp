/*
 * Runs the gcresource commands, each of which turns one input into one output. run picks a handler
 * by the first argument; the handler splits the rest into options and two operands, checks the
 * options, reads the input whole, converts it in memory and writes the result. Only zip hands its
 * paths straight to a writer. In the other commands the output is written after the conversion has
 * succeeded, so a failed conversion leaves an existing output file alone. Handlers return the exit
 * code, and bad arguments are reported before the input is read.
 */
#include "tools/ResourceTool.h"

#include "services/LzmaDecode.h"
#include "engine_changes/resource/ResourceFile.h"
#include "engine_changes/resource/ResourceFormat.h"
#include "engine_changes/resource/ResourceScramble.h"
#include "engine_changes/resource/ScriptContainer.h"
#include "tools/CommandLine.h"
#include "tools/LzmaAloneWriter.h"
#include "tools/TextureWriter.h"
#include "tools/ZipWriter.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace tools {

namespace {

using cocos2d::ResourceFile;
using cocos2d::ResourceScramble;
using cocos2d::ScriptContainer;

constexpr int kOk = 0;
// Stands for a file that could not be read, converted or written, while kBadArguments is for a
// command line refused before that work begins.
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

struct Bytes
{
    std::unique_ptr<unsigned char[]> data;
    size_t size = 0;
};

// A null buffer is the sign of failure, not a size of 0. From the reset on, bytes owns the buffer.
bool readInput(const std::string& path, Bytes& bytes, std::ostream& err)
{
    unsigned long size = 0;
    bytes.data.reset(ResourceFile::readAll(path, &size));
    bytes.size = size;
    if (!bytes.data)
    {
        err << "gcresource: cannot read " << path << "\n";
        return false;
    }
    return true;
}

int writeOutput(const std::string& path, const unsigned char* data, size_t size, std::ostream& err)
{
    if (!ResourceFile::writeAll(path, data, size))
    {
        err << "gcresource: cannot write " << path << "\n";
        return kFailed;
    }
    return kOk;
}

// Takes plain decimal digits only: "0004" is 4, while "-1", "+1" and " 1" are refused before
// std::stol, which would accept them. value is set even when it lies out of range, so it counts
// only if the result is true.
bool parseNumber(const std::string& text, long minimum, long maximum, long& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 10)
    {
        return false;
    }
    value = std::stol(text);
    return value >= minimum && value <= maximum;
}

// Splits "--name value" and "--flag" options from the two file operands.
struct Arguments
{
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> files;
};

// Reads from index 1, as args[0] is the command. Options and files may be mixed: lzma --level 5 a
// b gives the option (level, 5) and the files a and b. An unknown option, a missing value or a
// number of files other than two gives false, and the caller prints its own form. Repeated options
// are all kept, in order.
bool splitArguments(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                    const std::vector<std::string>& flags, Arguments& parsed)
{
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // A lone "--" or a name with a single dash does not count as an option and is taken as a
        // file.
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0)
        {
            const std::string name = arg.substr(2);
            if (std::find(valued.begin(), valued.end(), name) != valued.end())
            {
                if (i + 1 >= args.size())
                {
                    return false;
                }
                // The next argument is consumed as the value whatever it looks like, even if it
                // starts with "--".
                parsed.options.emplace_back(name, args[++i]);
            }
            else if (std::find(flags.begin(), flags.end(), name) != flags.end())
            {
                parsed.options.emplace_back(name, "");
            }
            else
            {
                return false;
            }
        }
        else
        {
            parsed.files.push_back(arg);
        }
    }
    return parsed.files.size() == 2;
}

int badArguments(const std::string& why, std::ostream& err)
{
    err << "gcresource: " << why << "\n" << ResourceTool::usage();
    return kBadArguments;
}

// Packs a Lua source into a script container. Options are gathered first and judged together
// afterwards, because the compression allowed and its default depend on the scheme, which may come
// after --zlib on the command line.
int writeScript(const std::vector<std::string>& args, std::ostream& err)
{
    Arguments parsed;
    if (!splitArguments(args, {"scheme"}, {"zlib", "no-zlib"}, parsed))
    {
        return badArguments("dt takes [--scheme 0|1|2] [--zlib|--no-zlib] SOURCE OUTPUT", err);
    }
    long scheme = cocos2d::ResourceFormat::kDtSchemeSubtractB;
    // -1 means neither flag was given; with both, the last one wins.
    int zlib = -1;
    for (const auto& option : parsed.options)
    {
        if (option.first == "scheme" && !parseNumber(option.second, 0, 2, scheme))
        {
            return badArguments("the scheme is 0, 1 or 2", err);
        }
        if (option.first == "zlib")
        {
            zlib = 1;
        }
        else if (option.first == "no-zlib")
        {
            zlib = 0;
        }
    }
    const bool keyed = scheme == cocos2d::ResourceFormat::kDtSchemeKeyed;
    if (keyed && zlib == 1)
    {
        return badArguments("scheme 2 stores no compressed payloads", err);
    }
    // Without a flag, schemes 0 and 1 compress and scheme 2 does not; otherwise the flag decides,
    // and scheme 2 with --zlib has already been refused.
    const bool compress = zlib == -1 ? !keyed : zlib == 1;

    Bytes source;
    if (!readInput(parsed.files[0], source, err))
    {
        return kFailed;
    }
    std::vector<unsigned char> chunk(source.data.get(), source.data.get() + source.size);
    // Scheme 2 moves the first four payload bytes to the end of the file, so a chunk of 1 to 3
    // bytes has no room; trailing newlines leave Lua source unchanged.
    while (keyed && !chunk.empty() && chunk.size() < cocos2d::ResourceFormat::kDtHeaderSize)
    {
        chunk.push_back('\n');
    }
    std::vector<unsigned char> file;
    std::string error;
    if (!ScriptContainer::encode(chunk.data(), chunk.size(), static_cast<unsigned char>(scheme),
                                 compress, file, error))
    {
        err << "gcresource: " << parsed.files[0] << ": " << error << "\n";
        return kFailed;
    }
    return writeOutput(parsed.files[1], file.data(), file.size(), err);
}

int readScript(const std::vector<std::string>& args, std::ostream& err)
{
    Arguments parsed;
    if (!splitArguments(args, {}, {}, parsed))
    {
        return badArguments("undt takes SCRIPT OUTPUT", err);
    }
    Bytes file;
    if (!readInput(parsed.files[0], file, err))
    {
        return kFailed;
    }
    // decode is given the buffer and size of file, and what they hold after the call is the chunk
    // that is written out.
    const ScriptContainer::Result result = ScriptContainer::decode(file.data, file.size);
    if (result != ScriptContainer::Result::Ok)
    {
        err << "gcresource: " << parsed.files[0] << " " << ScriptContainer::describe(result)
            << "\n";
        return kFailed;
    }
    return writeOutput(parsed.files[1], file.data.get(), file.size, err);
}

// Serves both scramble and unscramble, with args[0] naming the one in use in the message. The
// bytes are changed in place and the same buffer is written out.
int transformFile(const std::vector<std::string>& args, bool scramble, std::ostream& err)
{
    Arguments parsed;
    if (!splitArguments(args, {}, {}, parsed))
    {
        return badArguments(args[0] + " takes INPUT OUTPUT", err);
    }
    Bytes bytes;
    if (!readInput(parsed.files[0], bytes, err))
    {
        return kFailed;
    }
    if (scramble)
    {
        ResourceScramble::scramble(bytes.data.get(), bytes.size);
    }
    else
    {
        ResourceScramble::unscramble(bytes.data.get(), bytes.size);
    }
    return writeOutput(parsed.files[1], bytes.data.get(), bytes.size, err);
}

// Starts from the writer's default options and changes those named. If an option is repeated the
// last one holds, but each value is still checked.
int writeLzma(const std::vector<std::string>& args, std::ostream& err)
{
    Arguments parsed;
    if (!splitArguments(args, {"level", "dictionary"}, {"unknown-size", "end-mark", "scramble"},
                        parsed))
    {
        return badArguments(
            "lzma takes [--level N] [--dictionary BYTES] [--unknown-size] [--end-mark] "
            "[--scramble] INPUT OUTPUT",
            err);
    }
    LzmaAloneWriter::Options options;
    bool scramble = false;
    for (const auto& option : parsed.options)
    {
        long value = 0;
        if (option.first == "level")
        {
            if (!parseNumber(option.second, 0, 9, value))
            {
                return badArguments("the level is 0 to 9", err);
            }
            options.level = static_cast<int>(value);
        }
        else if (option.first == "dictionary")
        {
            // The upper bound is the decoder's own limit, so a larger dictionary cannot be asked
            // for here.
            const long largest = static_cast<long>(QZRM::LzmaDecode::kMaxDictionarySize);
            if (!parseNumber(option.second, 4096, largest, value))
            {
                return badArguments(
                    "the dictionary is 4096 to " + std::to_string(largest) + " bytes", err);
            }
            options.dictionarySize = static_cast<uint32_t>(value);
        }
        else if (option.first == "unknown-size")
        {
            options.stateSize = false;
        }
        else if (option.first == "end-mark")
        {
            options.endMark = true;
        }
        else if (option.first == "scramble")
        {
            scramble = true;
        }
    }
    Bytes input;
    if (!readInput(parsed.files[0], input, err))
    {
        return kFailed;
    }
    std::vector<unsigned char> stream;
    std::string error;
    if (!LzmaAloneWriter::encode(input.data.get(), input.size, options, stream, error))
    {
        err << "gcresource: " << parsed.files[0] << ": " << error << "\n";
        return kFailed;
    }
    if (scramble)
    {
        // Scrambling comes last, over the compressed stream, so a reader has to unscramble before
        // it decompresses.
        ResourceScramble::scramble(stream.data(), stream.size());
    }
    return writeOutput(parsed.files[1], stream.data(), stream.size(), err);
}

// The output name does more than say where to write: encode is given it to choose the kind of
// texture, so the same PNG gives a different file for NAME.pvr and NAME.pkm.
int writeTexture(const std::vector<std::string>& args, std::ostream& err)
{
    Arguments parsed;
    if (!splitArguments(args, {"format"}, {}, parsed))
    {
        return badArguments("texture takes [--format rgba8888|rgba4444|rgb565] SOURCE OUTPUT", err);
    }
    TextureWriter::Options options;
    for (const auto& option : parsed.options)
    {
        // Only --format can be in the list, so the value is compared without looking at the
        // option's name; a second option here would need that test.
        if (option.second == "rgba8888")
        {
            options.pvrFormat = TextureWriter::PvrFormat::Rgba8888;
        }
        else if (option.second == "rgba4444")
        {
            options.pvrFormat = TextureWriter::PvrFormat::Rgba4444;
        }
        else if (option.second == "rgb565")
        {
            options.pvrFormat = TextureWriter::PvrFormat::Rgb565;
        }
        else
        {
            return badArguments("the PVR format is rgba8888, rgba4444 or rgb565", err);
        }
    }
    Bytes source;
    if (!readInput(parsed.files[0], source, err))
    {
        return kFailed;
    }
    std::vector<unsigned char> bytes(source.data.get(), source.data.get() + source.size);
    std::vector<unsigned char> file;
    std::string error;
    if (!TextureWriter::encode(bytes, parsed.files[1], options, file, error))
    {
        err << "gcresource: " << parsed.files[0] << ": " << error << "\n";
        return kFailed;
    }
    return writeOutput(parsed.files[1], file.data(), file.size(), err);
}

// The operands are folder then archive, the reverse of writeFolder's order. ZipWriter does its own
// reading and writing, so the message holds just its error text.
int writeZip(const std::vector<std::string>& args, std::ostream& err)
{
    Arguments parsed;
    if (!splitArguments(args, {}, {}, parsed))
    {
        return badArguments("zip takes FOLDER ARCHIVE.zip", err);
    }
    std::string error;
    if (!ZipWriter::writeFolder(parsed.files[1], parsed.files[0], error))
    {
        err << "gcresource: " << error << "\n";
        return kFailed;
    }
    return kOk;
}

} // namespace

// Shown for help and after each bad command line, so it has to change together with the options
// and ranges the handlers accept.
const char* ResourceTool::usage()
{
    return "usage: gcresource COMMAND [OPTIONS] INPUT OUTPUT\n"
           "  dt [--scheme 0|1|2] [--zlib|--no-zlib] SOURCE.lua SCRIPT.dt\n"
           "      write a script container; scheme 1 by default; schemes 0 and 1 are\n"
           "      zlib-compressed unless --no-zlib, scheme 2 never is\n"
           "  undt SCRIPT.dt CHUNK        read a script container back to its chunk\n"
           "  scramble INPUT OUTPUT       store a file under the resource scramble\n"
           "  unscramble INPUT OUTPUT     undo the resource scramble\n"
           "  lzma [--level N] [--dictionary BYTES] [--unknown-size] [--end-mark] [--scramble] "
           "INPUT OUTPUT\n"
           "      write an LZMA-alone stream (size stated unless --unknown-size, which ends the\n"
           "      stream with its end mark); --scramble stores it scrambled, as \".7z\" resources "
           "are\n"
           "  texture [--format rgba8888|rgba4444|rgb565] SOURCE OUTPUT\n"
           "      write a texture of the kind OUTPUT's name says, as the client reads it: "
           "NAME.png,\n"
           "      .jpg or .tif (SOURCE, that picture, stored scrambled; \".7z\" after it: "
           "packed),\n"
           "      NAME.pkm (ETC1 from a PNG; .pkm.7z: packed), NAME.pvr (from a PNG, RGBA8888 "
           "unless\n"
           "      --format; .pvr.gz, .pvr.ccz, .pvr.g scrambled, .pvr.7z packed)\n"
           "  zip FOLDER ARCHIVE.zip      write a resource archive of every file below FOLDER,\n"
           "      named relative to it, sorted, with one fixed date (the same files give the same "
           "bytes)\n";
}

int ResourceTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // args[0] is read below and by the handlers, so an empty list has to stop here.
    if (args.empty())
    {
        return badArguments("no command", err);
    }
    const std::string& command = args[0];
    // Help is looked for before the handlers run, so a request for it is not refused for missing
    // operands. It goes to out with result 0, while the usage after a mistake goes to err with 2.
    if (command == "help" || asksForHelp(args))
    {
        out << usage();
        return kOk;
    }
    if (command == "dt")
    {
        return writeScript(args, err);
    }
    if (command == "undt")
    {
        return readScript(args, err);
    }
    if (command == "scramble" || command == "unscramble")
    {
        return transformFile(args, command == "scramble", err);
    }
    if (command == "lzma")
    {
        return writeLzma(args, err);
    }
    if (command == "texture")
    {
        return writeTexture(args, err);
    }
    if (command == "zip")
    {
        return writeZip(args, err);
    }
    return badArguments("unknown command " + command, err);
}

} // namespace tools
