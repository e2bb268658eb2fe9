// gcanimation: writes the sample package's animations (see AnimationTool::usage).
#include "tools/AnimationTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return tools::AnimationTool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                     std::cerr);
}
