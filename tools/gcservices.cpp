// gcservices: the sample services the sample package talks to (see ServicesTool::usage).
#include "tools/ServicesTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return tools::ServicesTool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr);
}
