#ifndef APP_PROGRAMOPTIONS_H
#define APP_PROGRAMOPTIONS_H

#include <string>
#include <vector>

// The command line of gameclient:
//   gameclient [--package DIR] [--documents DIR] [--headless] [--size WxH]
//              [--frames N] [--screenshot FILE] [--input FILE]
struct ProgramOptions
{
    static const int kDefaultWidth = 1136;
    static const int kDefaultHeight = 640;
    // the largest frame side we ask GL for
    static const int kMaxSide = 16384;

    std::string packageDir;     // empty: the bundled sample package
    std::string documentsDir;   // empty: the user's data folder
    bool headless = false;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    unsigned long frames = 0;   // 0: until the director ends or the window closes
    std::string screenshotFile;
    std::string inputFile;
    bool helpWanted = false;

    // False with a message for the first bad argument.
    bool parse(const std::vector<std::string>& args, std::string* error);

    static const char* usage();
};

#endif
