#ifndef UPDATER_NOTICETEXT_H
#define UPDATER_NOTICETEXT_H

#include <string>
#include <vector>

#include "base/text/TextLimits.h"

// The update service's notice: sections separated by "<;>" (0 the title, 1 the body, an
// optional 2 holding only the picture tag), written in a small markup:
//   "<t>"                          a line break
//   "<c>" colour "^" size "^" text "<c>"   a run in a colour of the notice table and a size
//   "<p>" name "<p>"               the file name of the notice picture
// Everything else is plain text: white, in the panel's default size. Every run is set in
// "Helvetica".
class NoticeText
{
public:
    static constexpr const char* kSectionSeparator = "<;>";
    static constexpr const char* kFontName = "Helvetica";
    static constexpr int kColourCount = 14;
    // The largest size a coloured run may ask for: the service's markup must not make the
    // panel lay out glyphs bigger than any screen.
    static constexpr float kLargestFontSize = base::TextLimits::kLargestFontSize;

    struct Colour
    {
        float red, green, blue, alpha;
        bool operator==(const Colour& other) const
        {
            return red == other.red && green == other.green && blue == other.blue &&
                   alpha == other.alpha;
        }
    };
    struct Run
    {
        std::string text; // UTF-8
        Colour colour;
        float fontSize;
        bool coloured; // from a "<c>" run (else plain)
    };

    static std::vector<std::string> sections(const std::string& notice);
    // A notice the panel can show: a title and a body at least.
    static bool hasTitleAndBody(const std::string& notice);

    // The runs of one section's markup; `defaultFont` is the size of plain runs and of
    // coloured runs with a negative size (or none that reads as a number); sizes above
    // kLargestFontSize are taken down to it. A "<p>" pair sets the notice picture's name.
    static std::vector<Run> ParaseAdText(const std::string& section, float defaultFont);
    // The runs as plain text, as the panel's text lays it out.
    static std::string plainText(const std::vector<Run>& runs);

    // Entry `index` of the notice colour table; white outside it.
    static Colour noticeColour(long long index);
    static Colour defaultColour() { return noticeColour(0); }

    // The name the last "<p>" pair of any notice gave: one value for the whole process,
    // never cleared. Only a plain file name is taken (no folders, no ".."), so looking the
    // picture up never leaves the override directory or the package.
    static std::string pictureName();
    static bool isPlainFileName(const std::string& name);
    // Forgets the picture name (a fresh start of the process, as tests need).
    static void resetPictureName();
};

#endif
