// gcmap: writes a map file and its tile pictures (see MapTool::usage).
#include "tools/MapTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return tools::MapTool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
