#ifndef TOOLS_SPLASHPICTURES_H
#define TOOLS_SPLASHPICTURES_H

#include <string>
#include <vector>

#include "tools/Picture.h"

namespace tools {

// The pictures of the updater's splash screen and notice panel, as the sample package ships
// them at its top level (plain files, which the host's views read as they are):
//   "loading_ground_ip5.jpg" (1136 x 640), "loading_ground.jpg" (960 x 640) and
//   "loading_bg_ipad.jpg" (2048 x 1536)   a dusk landscape with a castle under a crest, dark
//                                          at the bottom where the status and the bar show
//   "loading_bar_ground.png" (640 x 34)    the bar with its trough
//   "loading_bar.png" (622 x 12)           the filling, stretched between 10-pixel caps
//   "ground.jpg" (1136 x 640)              the notice panel's background
//   "notice.png" (760 x 480)               the notice frame: a title band 70..120 and a body
//                                          70..690 x 120..410, as the panel lays them out
//   "notice_event.png" (760 x 480)         a notice picture: the frame over the landscape
//   "common_button.png" (220 x 72)         the "进入游戏" button
// The bar pictures are sized so that the filling ends as far inside the trough as it starts,
// on a phone (half their pixels) and on an iPad alike.
struct SplashPicture
{
    std::string name;
    Picture picture;
    bool jpeg = false;

    // The file's bytes (PNG, or JPEG of quality 90); empty on failure.
    std::vector<unsigned char> fileBytes() const;
};

std::vector<SplashPicture> splashPictures();

} // namespace tools

#endif
