// The engine's side of window_bench: opens the client's window (the SDL2 back end) at 1136x640
// and draws COUNT sprites of the picture for FRAMES frames through the director, in one batch
// node (batched) or as the scene's own children (unbatched); then, given a file, writes the
// last frame's pixels there as raw RGBA rows, top row first.
//
//   window_sprites batched|unbatched COUNT PICTURE FRAMES [PIXELS_FILE]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cocos2d.h"
#include "CCEGLView.h"
#include "benchmarks/window/SpriteLayout.h"

USING_NS_CC;

namespace {

CCSprite* placedSprite(CCTexture2D* texture, int i)
{
    int x = 0, y = 0;
    benchmarks::spritePlace(i, &x, &y);
    CCSprite* sprite = CCSprite::createWithTexture(texture);
    sprite->setAnchorPoint(ccp(0, 0));
    sprite->setPosition(ccp((float)x, (float)y));
    return sprite;
}

bool writePixels(const char* path, const std::vector<unsigned char>& rgba)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
    {
        return false;
    }
    const bool written = std::fwrite(rgba.data(), 1, rgba.size(), file) == rgba.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::fprintf(
            stderr, "usage: window_sprites batched|unbatched COUNT PICTURE FRAMES [PIXELS_FILE]\n");
        return 2;
    }
    const bool batched = std::strcmp(argv[1], "batched") == 0;
    const int count = std::atoi(argv[2]);
    const char* picture = argv[3];
    const int frames = std::atoi(argv[4]);
    if (!CCEGLView::createSharedOpenGLView(kCCEGLViewWindow, benchmarks::kFrameWidth,
                                           benchmarks::kFrameHeight, "window_sprites"))
    {
        std::fprintf(stderr, "window_sprites: no window (is there a display?)\n");
        return 1;
    }
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setProjection(kCCDirectorProjection2D);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(picture);
    if (!texture)
    {
        std::fprintf(stderr, "window_sprites: cannot load %s\n", picture);
        return 1;
    }

    CCScene* scene = CCScene::create();
    CCNode* parent = scene;
    if (batched)
    {
        parent = CCSpriteBatchNode::createWithTexture(texture, (unsigned int)count);
        scene->addChild(parent);
    }
    for (int i = 0; i < count; ++i)
    {
        parent->addChild(placedSprite(texture, i));
    }
    director->runWithScene(scene);
    for (int frame = 0; frame < frames; ++frame)
    {
        if (frame == frames - 1)
        {
            view->setKeepsLastFrame(true);
        }
        view->pollInputEvents();
        director->mainLoop();
    }

    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    if (argc > 5 && (!view->readFramePixels(rgba, width, height) || !writePixels(argv[5], rgba)))
    {
        std::fprintf(stderr, "window_sprites: cannot write the last frame\n");
        return 1;
    }
    return 0;
}
