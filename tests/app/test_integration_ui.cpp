// The sample's UI tour end to end, as a person runs it: the headless client runs the sample's
// scripts with an input script that taps the start screen's button (the scripts open the
// handbook window from Lua), drags the bag's grid, opens the skills tab and swipes a page,
// taps the chat line, types Chinese and Latin text, deletes, presses return and taps send. The
// scripts log every event they receive; screenshots of each state show it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cocos2d.h"
#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

const std::string kSample = GC_SOURCE_DIR "/sample";

// The input script, in frame pixels of the 1136 x 640 frame (design points x 1.109375).
const char* const kInput =
    "# open the handbook\n"
    "10 down 1 1018 100\n"
    "12 up 1 1018 100\n"
    "# drag the bag's grid up, and let it coast\n"
    "30 down 1 555 350\n"
    "31 move 1 555 338\n"
    "32 move 1 555 326\n"
    "33 move 1 555 314\n"
    "34 move 1 555 302\n"
    "35 up 1 555 302\n"
    "# the skills tab, then a quick swipe to the next page\n"
    "70 down 1 568 129\n"
    "72 up 1 568 129\n"
    "80 down 1 760 300\n"
    "81 move 1 720 300\n"
    "82 move 1 680 300\n"
    "83 move 1 640 300\n"
    "84 up 1 640 300\n"
    "# the chat line: its keyboard opens and the window rises; type, delete, return\n"
    "110 down 1 480 566\n"
    "112 up 1 480 566\n"
    "130 text 你好\n"
    "131 text \\sworld\n"
    "132 text ！\n"
    "134 backspace\n"
    "146 return\n"
    "150 text after return\n"
    "# the keyboard has gone and the window is back: send\n"
    "170 down 1 863 566\n"
    "172 up 1 863 566\n";

struct Rgb
{
    int r, g, b;
};

// One run of the client up to a frame, with its screenshot.
class Shot
{
public:
    Shot(gctest::ScratchFolder& folder, const std::string& input, int frames)
    {
        const std::string name = "frame" + std::to_string(frames);
        m_path = folder.file(name + ".png");
        run = gctest::runGameclient("--game-only --frames " + std::to_string(frames) +
                                    " --package " + gctest::shellQuoted(kSample) + " --documents " +
                                    gctest::shellQuoted(folder.folder(name)) + " --input " +
                                    gctest::shellQuoted(input) + " --screenshot " +
                                    gctest::shellQuoted(m_path));
        m_image = new CCImage();
        m_loaded = m_image->initWithImageFile(m_path.c_str());
    }
    ~Shot() { m_image->release(); }

    bool loaded() const { return m_loaded; }

    // The pixel at frame pixel (x, y) from the top left.
    Rgb at(int x, int y) const
    {
        const int channels = m_image->hasAlpha() ? 4 : 3;
        const unsigned char* p =
            m_image->getData() + ((size_t)y * m_image->getWidth() + x) * channels;
        return Rgb{p[0], p[1], p[2]};
    }

    // Whether the rectangle of frame pixels looks the same in both shots.
    bool sameIn(const Shot& other, int left, int top, int right, int bottom) const
    {
        for (int y = top; y < bottom; ++y)
        {
            for (int x = left; x < right; ++x)
            {
                const Rgb a = at(x, y), b = other.at(x, y);
                if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2)
                {
                    return false;
                }
            }
        }
        return true;
    }

    // Whether some pixel of the rectangle is nearly white (text).
    bool hasBright(int left, int top, int right, int bottom) const
    {
        for (int y = top; y < bottom; ++y)
        {
            for (int x = left; x < right; ++x)
            {
                const Rgb p = at(x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200)
                {
                    return true;
                }
            }
        }
        return false;
    }

    bool logged(const std::string& line) const
    {
        return run.output.find(line) != std::string::npos;
    }

    gctest::ProgramRun run;

private:
    std::string m_path;
    CCImage* m_image;
    bool m_loaded;
};

// Each run takes a second or two, so the one test takes every shot once.
TEST(UITour, TheHandbookOpensScrollsSlidesAndTakesTypedTextAsTheScriptsLogIt)
{
    gctest::ScratchFolder folder("ui-tour");
    const std::string input = folder.file("tour.input");
    gctest::writeFile(input, kInput);
    const Shot opened(folder, input, 28);
    const Shot scrolled(folder, input, 60);
    const Shot paged(folder, input, 100);
    const Shot typing(folder, input, 140);
    const Shot sent(folder, input, 200);

    {
        SCOPED_TRACE("the scripts log every event they receive");
        EXPECT_EQ(sent.run.exitCode, 0) << sent.run.output;
        EXPECT_FALSE(sent.logged("[LUA ERROR]")) << sent.run.output;
        EXPECT_FALSE(sent.logged("builds nothing")) << sent.run.output;
        EXPECT_FALSE(sent.logged("Couldn't add image")) << "every picture loads\n"
                                                        << sent.run.output;
        const char* const lines[] = {
            "tour ui: opener tapped",        "tour ui: tab 1 (背包)",
            "tour ui: window opened",        "tour ui: tab 2 (技能)",
            "tour ui: skills page 2 of 3",   "tour ui: typed \"你好\"",
            "tour ui: typed \"你好 world\"", "tour ui: typed \"你好 world！\"",
            "tour ui: sent \"你好 world\"", // the backspace took the "！" back
        };
        size_t from = 0;
        for (const char* line : lines)
        {
            const size_t at = sent.run.output.find(line, from);
            EXPECT_NE(at, std::string::npos) << "in order: " << line << "\n" << sent.run.output;
            from = at == std::string::npos ? from : at;
        }
        EXPECT_FALSE(sent.logged("after return")) << "return closed the keyboard";
    }
    {
        SCOPED_TRACE("the window opens over the start screen with its skins");
        ASSERT_TRUE(opened.loaded());
        const Rgb send = opened.at(863, 575);
        EXPECT_GT(send.g, send.r + 60) << "the send button's green skin";
        const Rgb bagTab = opened.at(260, 129);
        EXPECT_GT(bagTab.r, 200) << "the bag's tab is checked: gold";
        EXPECT_GT(bagTab.r, bagTab.b + 80);
        const Rgb skillsTab = opened.at(520, 129);
        EXPECT_GT(skillsTab.b, skillsTab.r) << "the others are blue";
        const Rgb title = opened.at(300, 60);
        EXPECT_GT(title.b, title.r + 40) << "the title bar";
        const Rgb opener = opened.at(1018, 100);
        EXPECT_LT(opener.g, 80) << "the start screen and its opener rest under the window";
    }
    {
        SCOPED_TRACE("the bag scrolls and the rest of the window stays");
        ASSERT_TRUE(scrolled.loaded());
        EXPECT_FALSE(scrolled.sameIn(opened, 230, 190, 900, 440)) << "the grid moved";
        EXPECT_TRUE(scrolled.sameIn(opened, 200, 40, 900, 110)) << "the title bar did not";
        EXPECT_TRUE(scrolled.sameIn(opened, 200, 540, 760, 590)) << "nor the chat line";
    }
    {
        SCOPED_TRACE("the skills slide to their second page");
        ASSERT_TRUE(paged.loaded());
        const Rgb skillsTab = paged.at(520, 129);
        EXPECT_GT(skillsTab.r, 200) << "the skills tab is checked";
        const Rgb card = paged.at(300, 250);
        EXPECT_GT(card.b, card.g + 20) << "a purple skill card where the bag was";
    }
    {
        SCOPED_TRACE("typed text shows in the chat line and the sent line in the log");
        ASSERT_TRUE(typing.loaded() && sent.loaded());
        const Rgb keyboard = typing.at(560, 470);
        EXPECT_GT(keyboard.r, 180) << "the keyboard shows";
        EXPECT_TRUE(typing.hasBright(210, 240, 330, 272))
            << "the typed text shows, the window risen above the keyboard";
        EXPECT_FALSE(paged.hasBright(210, 240, 330, 272));
        EXPECT_FALSE(sent.sameIn(typing, 230, 500, 600, 525)) << "the sent line shows in the log";
        EXPECT_TRUE(sent.sameIn(paged, 230, 548, 500, 582))
            << "and the chat line shows its placeholder again";
    }
}

} // namespace
