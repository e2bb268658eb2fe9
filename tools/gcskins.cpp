// gcskins: draws the skin pictures of the sample package's windows and stores them as the
// client stores textures.
//   gcskins FOLDER           write every picture into FOLDER
//   gcskins --check FOLDER   only verify that FOLDER holds what gcskins draws
#include <iostream>
#include <string>

#include "tools/SampleSkins.h"

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 + (check ? 1 : 0)) {
        std::cerr << "usage: gcskins [--check] FOLDER\n";
        return 2;
    }
    std::string err;
    const int result = tools::SampleSkins::writeInto(argv[argc - 1], check, &err);
    std::cerr << err;
    return result;
}
