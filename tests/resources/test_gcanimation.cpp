// The animation tool: the sample animations it writes are well-formed documents whose clips
// lie inside their pictures, the pictures are stored scrambled (or plain on request), two runs
// write the same bytes, and bad arguments get the usage.
#include "engine_changes/resource/ResourceScramble.h"
#include "base/JSONReader.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "tools/AnimationTool.h"
#include "tools/SampleAnimations.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <sstream>

using gctest::Bytes;

namespace {

// The eight bytes that open every PNG file, which lets isPng tell a plain picture from a scrambled
// one.
const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Runs the tool inside the test process and returns its exit status. Normal output is dropped;
// error text is handed over only when the caller passes a string for it.
int runTool(const std::vector<std::string>& args, std::string* err = nullptr)
{
    std::ostringstream out, errors;
    int status = tools::AnimationTool::run(args, out, errors);
    if (err)
        *err = errors.str();
    return status;
}

bool isPng(const Bytes& bytes)
{
    // The size test comes first because std::equal would otherwise read past the end of a short
    // file. A bare signature with nothing after it does not count as a picture.
    return bytes.size() > 8 && std::equal(kPngSignature, kPngSignature + 8, bytes.begin());
}

// Uses EXPECT because gtest's ASSERT macros need a function that returns void; after a failed
// parse the caller still gets a value to go on with.
Json::Value parsed(const Bytes& text)
{
    Json::Value root;
    std::string errors;
    EXPECT_TRUE(base::JSONReader::parse(std::string(text.begin(), text.end()), root,
                                        base::JSONReader::kWithComments, &errors))
        << errors;
    return root;
}

} // namespace

TEST(AnimationTool, BadArgumentsPrintTheUsage)
{
    // In turn: no command, a missing folder, an unknown command and one argument too many.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"samples"}, {"pack", "x"}, {"samples", "a", "b"}};
    for (const auto& args : cases)
    {
        std::string err;
        EXPECT_EQ(runTool(args, &err), 2);
        EXPECT_NE(err.find("usage: gcanimation"), std::string::npos);
    }
}

TEST(AnimationTool, SamplesAreDocumentsOfScrambledPictures)
{
    gctest::ScratchFolder dir("gcanimation");
    ASSERT_EQ(runTool({"samples", dir.path()}), 0);
    for (const tools::SampleAnimation& animation : tools::sampleAnimations())
    {
        SCOPED_TRACE(animation.name);
        Bytes picture = gctest::readBytes(dir.file(animation.name + ".png"));
        // Must fail before unscrambling, or a tool that stored plain pictures would pass the check
        // after it.
        ASSERT_FALSE(isPng(picture));
        cocos2d::ResourceScramble::unscramble(picture.data(), picture.size());
        EXPECT_TRUE(isPng(picture));

        Json::Value root = parsed(gctest::readBytes(dir.file(animation.name + ".amj")));
        ASSERT_TRUE(root["frames"].isArray());
        EXPECT_EQ(root["frames"].size(), animation.document.frames.size());
        for (const Json::Value& frame : root["frames"])
        {
            // The document names the picture by its path under "animate/", although the tool
            // writes both files straight into the given folder.
            EXPECT_EQ(frame["image_file"].asString(), "animate/" + animation.name + ".png");
            EXPECT_GT(frame["delay"].asDouble(), 0);
            ASSERT_GE(frame["clips"].size(), 1u);
            for (const Json::Value& clip : frame["clips"])
            {
                const Json::Value& rect = clip["rect"];
                EXPECT_GE(rect[0].asInt(), 0);
                EXPECT_GE(rect[1].asInt(), 0);
                // A rect is x, y, width, height, so its far edge is the sum: x 48 and width 16 end
                // at 64, which still fits a picture 64 wide.
                EXPECT_LE(rect[0].asInt() + rect[2].asInt(), animation.picture.width());
                EXPECT_LE(rect[1].asInt() + rect[3].asInt(), animation.picture.height());
            }
        }
        EXPECT_EQ(root["data"]["hurtRect"].size(), 4u);
    }
}

TEST(AnimationTool, PlainPicturesAndTheSameBytesEveryRun)
{
    // Two separate folders, so the second run cannot pass by finding the files of the first.
    gctest::ScratchFolder first("gcanimation-first"), second("gcanimation-second");
    ASSERT_EQ(runTool({"samples", "--plain", first.path()}), 0);
    ASSERT_EQ(runTool({"samples", "--plain", second.path()}), 0);
    for (const char* name : {"coin.png", "coin.amj", "spark.png", "spark.amj"})
    {
        EXPECT_EQ(gctest::readBytes(first.file(name)), gctest::readBytes(second.file(name)))
            << name;
    }
    EXPECT_TRUE(isPng(gctest::readBytes(first.file("coin.png"))));
}

TEST(AnimationTool, AFolderThatCannotBeWrittenFails)
{
    std::string err;
    // The arguments are well formed and only the writing fails, hence status 1 and not the 2 that
    // goes with the usage.
    EXPECT_EQ(runTool({"samples", "/nonexistent/folder/for/animations"}, &err), 1);
    EXPECT_NE(err.find("cannot write"), std::string::npos);
}
