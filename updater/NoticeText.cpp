/*
 * Turns one section of the notice's markup into the runs the panel lays out, and keeps the picture
 * name that the markup may carry. ParaseAdText hands the section to a MarkupReader, which scans it
 * once from left to right, switching between plain, colour and picture mode and cutting off a run
 * at a colour tag or at the end. The picture name isn't part of the result: it goes into a
 * variable shared by the whole process, behind a mutex, so pictureName() has it only after the
 * section with the tag was read.
 */
#include "updater/NoticeText.h"

#include "host/foundation/NSString.h"

#include "base/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>

namespace {

// Each entry is 0xRRGGBB. Entry 0 serves three times: as a colour of its own, as the default of
// plain runs and as the answer for an index outside the table.
const unsigned kColourTable[NoticeText::kColourCount] = {
    0xFFFFFF, 0x76BB66, 0x326CFF, 0x873AFF, 0xFF952E, 0xFF0000, 0xE5CD49,
    0x36D7FF, 0xF6AE0A, 0xE5D5AC, 0xE6D9AF, 0xE085E0, 0x66001B, 0xFFD813,
};

const std::string kLineTag = "<t>";
const std::string kColourTag = "<c>";
const std::string kPictureTag = "<p>";
// One length serves all three tags, both for comparing and for skipping, so a new tag must also
// have three characters.
const std::size_t kTagLength = 3;

std::mutex s_pictureMutex;
std::string s_pictureName;

// A number as the service's texts give them: leading blanks, a sign, digits; 0 without any.
long long integerOf(const std::string& text)
{
    // strtoll sets errno on overflow but doesn't clear it on success, so an ERANGE left by an
    // earlier call would spoil a good number.
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? (value < 0 ? LLONG_MIN : LLONG_MAX) : value;
}

float floatOf(const std::string& text)
{
    return std::strtof(text.c_str(), nullptr);
}

void setPictureName(const std::string& name)
{
    // A refused name leaves the earlier one in place.
    if (!NoticeText::isPlainFileName(name))
    {
        base::Log::write("updater: the notice picture \"" + name +
                         "\" is not a plain file name; ignored");
        return;
    }
    std::lock_guard<std::mutex> lock(s_pictureMutex);
    s_pictureName = name;
}

// Good for one read(). `m_pending` marks where the text not yet turned into a run begins.
// "Hi<c>5^20^Sale<c>!" gives plain "Hi", then "Sale" in colour 5 (0xFF0000) asking for size 20,
// then plain "!".
class MarkupReader
{
public:
    MarkupReader(const std::string& text, float defaultFont)
        : m_text(host::NSString::stringByReplacingOccurrencesOfString(text, kLineTag, "\n"))
        , m_defaultFont(defaultFont)
    {}

    std::vector<NoticeText::Run> read()
    {
        std::size_t at = 0;
        while (at < m_text.size())
        {
            at = step(at);
        }
        // A colour run left open still counts as coloured. An open picture tag ends up here as
        // plain text and sets no name.
        if (m_mode == Mode::Colour)
        {
            appendColouredRun(m_text.substr(m_pending));
        }
        else
        {
            appendPlainRun(m_text.substr(m_pending));
        }
        return m_runs;
    }

private:
    enum class Mode {
        Plain,
        Colour,
        Picture
    };

    bool tagAt(std::size_t at, const std::string& tag) const
    {
        return at + kTagLength <= m_text.size() && m_text.compare(at, kTagLength, tag) == 0;
    }

    // Reads what stands at `at`; returns where the scan goes on.
    std::size_t step(std::size_t at)
    {
        // Every branch moves on by at least one byte, so the scan ends. Inside a colour run a
        // picture tag is ordinary text, and inside a picture name a colour tag is.
        if (m_mode == Mode::Colour && tagAt(at, kColourTag))
        {
            appendColouredRun(m_text.substr(m_pending, at - m_pending));
            m_pending = at + kTagLength;
            m_mode = Mode::Plain;
            return at + kTagLength;
        }
        if (m_mode == Mode::Picture && tagAt(at, kPictureTag))
        {
            setPictureName(m_text.substr(m_pictureStart, at - m_pictureStart));
            m_mode = Mode::Plain;
            return at + kTagLength;
        }
        if (m_mode == Mode::Plain && tagAt(at, kColourTag))
        {
            appendPlainRun(m_text.substr(m_pending, at - m_pending));
            m_pending = at + kTagLength;
            m_mode = Mode::Colour;
            return at + kTagLength;
        }
        if (m_mode == Mode::Plain && tagAt(at, kPictureTag))
        {
            // The pending plain text keeps the tag and the name: a picture inside a title or
            // a body shows as written.
            m_pictureStart = at + kTagLength;
            m_mode = Mode::Picture;
            return at + kTagLength;
        }
        return at + 1;
    }

    void appendPlainRun(const std::string& text)
    {
        if (!text.empty())
        {
            m_runs.push_back({text, NoticeText::defaultColour(), m_defaultFont, false});
        }
    }

    float runSize(float size) const
    {
        // Written as a negation so that NaN, which fails every comparison, takes the default too.
        if (!(size >= 0))
        {
            return m_defaultFont;
        }
        return std::min(size, NoticeText::kLargestFontSize);
    }

    void appendColouredRun(const std::string& markup)
    {
        const std::vector<std::string> fields =
            host::NSString::componentsSeparatedByString(markup, "^");
        // Without both "^" the whole run is dropped, its text included. Text after a third "^" is
        // dropped as well.
        if (fields.size() < 3)
        {
            return;
        }
        m_runs.push_back({fields[2], NoticeText::noticeColour(integerOf(fields[0])),
                          runSize(floatOf(fields[1])), true});
    }

    const std::string m_text;
    const float m_defaultFont;
    Mode m_mode = Mode::Plain;
    std::size_t m_pending = 0;
    std::size_t m_pictureStart = 0;
    std::vector<NoticeText::Run> m_runs;
};

} // namespace

std::vector<std::string> NoticeText::sections(const std::string& notice)
{
    return host::NSString::componentsSeparatedByString(notice, kSectionSeparator);
}

bool NoticeText::hasTitleAndBody(const std::string& notice)
{
    return sections(notice).size() >= 2;
}

std::vector<NoticeText::Run> NoticeText::ParaseAdText(const std::string& section, float defaultFont)
{
    return MarkupReader(section, defaultFont).read();
}

std::string NoticeText::plainText(const std::vector<Run>& runs)
{
    std::string text;
    for (const Run& run : runs)
    {
        text += run.text;
    }
    return text;
}

NoticeText::Colour NoticeText::noticeColour(long long index)
{
    // Index 1 (0x76BB66) gives 118, 187 and 102 out of 255; index 14 or -1 gives white.
    const unsigned rgb = index >= 0 && index < kColourCount ? kColourTable[index] : kColourTable[0];
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            1.0f};
}

std::string NoticeText::pictureName()
{
    std::lock_guard<std::mutex> lock(s_pictureMutex);
    return s_pictureName;
}

bool NoticeText::isPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 255)
    {
        return false;
    }
    for (char c : name)
    {
        // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative
        // there and count as control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
        {
            return false;
        }
    }
    return true;
}

void NoticeText::resetPictureName()
{
    std::lock_guard<std::mutex> lock(s_pictureMutex);
    s_pictureName.clear();
}
