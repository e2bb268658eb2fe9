// gcresource: writes the client's resource formats (see ResourceTool::usage).
#include "tools/ResourceTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return tools::ResourceTool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr);
}
