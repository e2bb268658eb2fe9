// The resource tool: its commands write what the client reads, and bad arguments get the usage.
#include "services/LzmaDecode.h"
#include "engine_changes/resource/ResourceScramble.h"
#include "engine_changes/resource/ScriptContainer.h"
#include "resources/support/ResourceTestSupport.h"
#include "tools/LzmaAloneWriter.h"
#include "tools/ResourceTool.h"
#include "common/ScratchFolder.h"
#include "common/ProgramRun.h"
#include "host/zip/ZipArchive.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using resourcestest::Bytes;

namespace {

// What one run of the tool leaves behind: its exit status and the text of both streams.
struct ToolRun
{
    int status;
    std::string out;
    std::string err;
};

// Calls the tool's entry point directly with string streams, so tests can read its messages
// without starting a process.
ToolRun runTool(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = tools::ResourceTool::run(args, out, err);
    return {status, out.str(), err.str()};
}

// Decodes a container with the client's own code. The file is copied into a new[] array because
// the unique_ptr releases it with delete[]. Both data and size are read again after the call, so
// the result is what decode left in them; a null array gives empty bytes.
Bytes decodeScript(const Bytes& file)
{
    std::unique_ptr<unsigned char[]> data(resourcestest::newArrayOf(file));
    size_t size = file.size();
    EXPECT_EQ(cocos2d::ScriptContainer::decode(data, size), cocos2d::ScriptContainer::Result::Ok);
    return data ? Bytes(data.get(), data.get() + size) : Bytes{};
}

// Decodes a stream with the client's LZMA code, which returns a new array and stores its length in
// size. A null result fails the test and gives empty bytes, so callers can still compare.
Bytes decodeLzma(const Bytes& stream)
{
    int size = 0;
    std::unique_ptr<unsigned char[]> out(QZRM::decodeLzmaBuffer(
        resourcestest::newArrayOf(stream), static_cast<int>(stream.size()), &size));
    EXPECT_TRUE(out);
    return out ? Bytes(out.get(), out.get() + size) : Bytes{};
}

// Gives each test a scratch folder of its own, as gtest builds a new fixture object per test; in()
// turns a plain name into a path inside it.
class ToolTest : public ::testing::Test
{
protected:
    gctest::ScratchFolder dir;
    std::string in(const char* name) { return dir.file(name); }
};

} // namespace

TEST_F(ToolTest, BadArgumentsPrintTheUsageAndFail)
{
    // The input exists, so a refusal below comes from the arguments and not from a file that
    // cannot be read.
    gctest::writeFile(in("a.lua"), std::string("return 1"));
    // Besides missing and unknown words, the list covers an unknown scheme 7, a --scheme whose
    // number is left out so that a path stands in its place, scheme 2 combined with --zlib, and
    // values out of range for --level and --dictionary.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"pack"},
        {"dt", in("a.lua")},
        {"dt", "--scheme", "7", in("a.lua"), in("a.dt")},
        {"dt", "--scheme", in("a.lua"), in("a.dt")},
        {"dt", "--scheme", "2", "--zlib", in("a.lua"), in("a.dt")},
        {"dt", "--fast", in("a.lua"), in("a.dt")},
        {"scramble", in("a.lua")},
        {"lzma", "--level", "12", in("a.lua"), in("a.lzma")},
        {"lzma", "--dictionary", "12", in("a.lua"), in("a.lzma")},
    };
    for (const auto& args : cases)
    {
        const ToolRun run = runTool(args);
        // The message names the command, and the empty case is tested first because args[0] does
        // not exist there.
        EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(run.err.find("usage: gcresource"), std::string::npos);
    }
}

TEST_F(ToolTest, UnreadableInputFailsWithoutUsage)
{
    const ToolRun run = runTool({"scramble", in("missing"), in("out")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot read"), std::string::npos);
    // The usage is for bad arguments only; a file that cannot be read gets status 1 and its own
    // message.
    EXPECT_EQ(run.err.find("usage:"), std::string::npos);
}

TEST_F(ToolTest, WritesScriptContainersOfEveryScheme)
{
    const std::string lua = "local x = 1\nreturn x + 1\n";
    gctest::writeFile(in("m.lua"), lua);
    const std::vector<std::vector<std::string>> options = {{},
                                                           {"--scheme", "0"},
                                                           {"--scheme", "0", "--no-zlib"},
                                                           {"--scheme", "1", "--no-zlib"},
                                                           {"--scheme", "2"}};
    for (const auto& option : options)
    {
        // Options go between the command and the two paths. Each round overwrites m.dt, so the
        // ASSERT on the status matters: after a failed run the file of the previous round would be
        // decoded instead.
        std::vector<std::string> args = {"dt"};
        args.insert(args.end(), option.begin(), option.end());
        args.push_back(in("m.lua"));
        args.push_back(in("m.dt"));
        ASSERT_EQ(runTool(args).status, 0);
        EXPECT_EQ(gctest::textOf(decodeScript(gctest::readBytes(in("m.dt")))), lua);
    }
    // The default: scheme 1, compressed.
    runTool({"dt", in("m.lua"), in("m.dt")});
    // The round trips above pass with any scheme, so they cannot show which one is the default;
    // the first two bytes of the file can.
    const Bytes file = gctest::readBytes(in("m.dt"));
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(file[1], 1);
}

TEST_F(ToolTest, KeyedSchemePadsTinySourcesWithNewlines)
{
    gctest::writeFile(in("tiny.lua"), std::string("--"));
    ASSERT_EQ(runTool({"dt", "--scheme", "2", in("tiny.lua"), in("tiny.dt")}).status, 0);
    // The two bytes of "--" come back as four. The padding stays in the decoded text, so with this
    // scheme a tiny source does not return byte for byte, but to Lua the added newlines are only
    // white space.
    EXPECT_EQ(gctest::textOf(decodeScript(gctest::readBytes(in("tiny.dt")))), "--\n\n");
}

TEST_F(ToolTest, UndtReadsAContainerBack)
{
    gctest::writeFile(in("m.lua"), std::string("return 'back'"));
    ASSERT_EQ(runTool({"dt", in("m.lua"), in("m.dt")}).status, 0);
    ASSERT_EQ(runTool({"undt", in("m.dt"), in("m.out")}).status, 0);
    EXPECT_EQ(gctest::readFile(in("m.out")), "return 'back'");
    // Two bytes are too short for a container, and the tool must report that as a failed run, not
    // as bad usage.
    gctest::writeFile(in("short.dt"), Bytes{0, 1});
    EXPECT_EQ(runTool({"undt", in("short.dt"), in("x")}).status, 1);
}

TEST_F(ToolTest, ScrambleWritesWhatTheClientUnscrambles)
{
    // Noise of 777 bytes, an odd length, so that the end of the data does not fall on a word
    // boundary.
    const Bytes data = resourcestest::sampleBytes(777, 21);
    gctest::writeFile(in("pic.png"), data);
    ASSERT_EQ(runTool({"scramble", in("pic.png"), in("stored.png")}).status, 0);
    Bytes stored = gctest::readBytes(in("stored.png"));
    // Without this check a scramble and an unscramble that both did nothing would pass.
    EXPECT_NE(stored, data);
    cocos2d::ResourceScramble::unscramble(stored.data(), stored.size());
    EXPECT_EQ(stored, data);
    // Only the copy in memory was unscrambled above, so the tool still reads the scrambled file
    // here.
    ASSERT_EQ(runTool({"unscramble", in("stored.png"), in("back.png")}).status, 0);
    EXPECT_EQ(gctest::readBytes(in("back.png")), data);
}

TEST_F(ToolTest, LzmaStreamsDecodeInTheClient)
{
    const Bytes data = resourcestest::sampleBytes(40000, 3, true);
    gctest::writeFile(in("tex.pkm"), data);

    ASSERT_EQ(runTool({"lzma", in("tex.pkm"), in("stated.7z")}).status, 0);
    EXPECT_EQ(decodeLzma(gctest::readBytes(in("stated.7z"))), data);

    ASSERT_EQ(
        runTool({"lzma", "--unknown-size", "--level", "9", in("tex.pkm"), in("open.7z")}).status,
        0);
    const Bytes open = gctest::readBytes(in("open.7z"));
    // The header of such a stream is one properties byte, four bytes of dictionary size and eight
    // bytes of unpacked size. Bytes 5 to 12 are therefore the size, and all 0xFF means that it is
    // unknown and the decoder has to find the end by itself.
    EXPECT_EQ(Bytes(open.begin() + 5, open.begin() + 13), Bytes(8, 0xFF));
    EXPECT_EQ(decodeLzma(open), data);

    // ".pkm.7z" resources are stored scrambled: unscramble, then decode.
    ASSERT_EQ(runTool({"lzma", "--scramble", in("tex.pkm"), in("tex.pkm.7z")}).status, 0);
    Bytes stored = gctest::readBytes(in("tex.pkm.7z"));
    cocos2d::ResourceScramble::unscramble(stored.data(), stored.size());
    EXPECT_EQ(decodeLzma(stored), data);
}

TEST_F(ToolTest, ZipArchivesHoldTheFolderAndAreTheSameEveryTime)
{
    gctest::writeFile(in("res/data/b.txt"), std::string("second\n"));
    gctest::writeFile(in("res/a.txt"), resourcestest::sampleBytes(20000, 5, true));
    ASSERT_EQ(runTool({"zip", in("res"), in("one.zip")}).status, 0);
    ASSERT_EQ(runTool({"zip", in("res"), in("two.zip")}).status, 0);
    // Compares whole files, so anything that changed between runs, such as a time stamp or the
    // order of entries, would fail here.
    EXPECT_EQ(gctest::readBytes(in("one.zip")), gctest::readBytes(in("two.zip")));

    host::ZipArchive zip;
    ASSERT_TRUE(zip.unzipOpenFile(in("one.zip")));
    ASSERT_TRUE(zip.unzipFileTo(in("out"), true));
    // Two files were packed, and the count stays 2 although one of them lies in a subfolder.
    EXPECT_EQ(2, zip.report().written);
    // The names inside the archive are relative to the packed folder: the file lands in out/a.txt,
    // not in out/res/a.txt.
    EXPECT_EQ(gctest::readBytes(in("out/a.txt")), resourcestest::sampleBytes(20000, 5, true));
    EXPECT_EQ(gctest::readFile(in("out/data/b.txt")), "second\n");

    const ToolRun missing = runTool({"zip", in("nothing"), in("three.zip")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("is not a folder"), std::string::npos);
}

TEST(ToolProgram, ExitsNonZeroOnBadArgumentsAndZeroForHelp)
{
    // Runs the built program through the shell, which covers what the in-process tests leave out:
    // main and the exit code it passes on.
    const std::string program = gctest::builtProgram("gcresource");
    ASSERT_TRUE(gctest::fileExists(program)) << "gcresource is not built";
    auto exitCode = [&](const std::string& args) {
        // The program's path is quoted because it may hold spaces, while args is left bare so that
        // the shell splits it into separate arguments; an empty string gives none.
        return gctest::runCommand(gctest::shellQuoted(program) + " " + args + " >/dev/null 2>&1")
            .exitCode;
    };
    EXPECT_EQ(exitCode(""), 2);
    EXPECT_EQ(exitCode("dt /nonexistent/a.lua /nonexistent/a.dt"), 1);
    EXPECT_EQ(exitCode("help"), 0);
}

TEST_F(ToolTest, LzmaRefusesStreamsTheClientWouldRefuse)
{
    // Both refusals come before the encoder allocates its dictionary.
    const uint32_t largest = QZRM::LzmaDecode::kMaxDictionarySize;
    const Bytes data = resourcestest::sampleBytes(5000, 4, true);
    gctest::writeFile(in("tex.pkm"), data);
    // One byte over the client's limit is treated as a bad argument, so it gets status 2 and the
    // usage.
    const ToolRun tooLarge =
        runTool({"lzma", "--dictionary", std::to_string(largest + 1), in("tex.pkm"), in("a.7z")});
    EXPECT_EQ(tooLarge.status, 2);
    EXPECT_NE(tooLarge.err.find("usage: gcresource"), std::string::npos);

    // Without a stated size the client cannot cut the dictionary down to the data.
    tools::LzmaAloneWriter::Options open;
    open.stateSize = false;
    // The data is only 5000 bytes long, so the refusal must rest on the dictionary size asked for
    // and not on the length of the input.
    open.dictionarySize = largest * 2;
    Bytes stream;
    std::string error;
    EXPECT_FALSE(tools::LzmaAloneWriter::encode(data.data(), data.size(), open, stream, error));
    EXPECT_NE(error.find("at most"), std::string::npos) << error;
    // A refused encode must leave no partial stream that a caller could write out.
    EXPECT_TRUE(stream.empty());
}
