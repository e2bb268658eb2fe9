#ifndef TOOLS_ANIMATIONTOOL_H
#define TOOLS_ANIMATIONTOOL_H

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

// The commands of gcanimation: the sample package's animations (see SampleAnimations.h),
// written as the client reads them, the pictures under the resource scramble.
class AnimationTool
{
public:
    // args without the program name. 0 on success; 2 with the usage text for bad arguments;
    // 1 when writing fails.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* usage();
};

} // namespace tools

#endif
