#ifndef TOOLS_SAMPLESKINS_H
#define TOOLS_SAMPLESKINS_H

#include <string>
#include <vector>

namespace tools {

// The skin pictures of the sample package's windows (sample/ui/skins), drawn by SkinPainter and
// stored as the client stores textures: PNG under the resource scramble.
class SampleSkins {
public:
    struct Picture {
        std::string name;                 // file name, e.g. "panel.png"
        std::vector<unsigned char> bytes; // the file as stored
    };

    static std::vector<Picture> draw();

    // Writes every picture into the folder (which must exist). With check, only compares: 0 when
    // every file is current, 1 otherwise (each stale file named on err).
    static int writeInto(const std::string& folder, bool check, std::string* err);
};

} // namespace tools

#endif
