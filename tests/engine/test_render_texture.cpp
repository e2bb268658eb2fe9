/*
 * Drives CCRenderTexture through drawing, reading back, saving and refusing bad arguments, and
 * compares the outcome with known colours. A test either clears a target or draws the fixture's
 * quadrant picture into it between a begin call and end(), then reads the content as a CCImage, as
 * a file in the scratch folder or from the frame after drawing the target. Images obtained from
 * newCCImage belong to the caller, so the tests release them. Image bytes are addressed directly,
 * which makes channel count and row order part of what is checked.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>

#include "cocos2d.h"
#include "engine/support/DrawingTest.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

// Sets up a 64 x 64 frame and a 32 x 32 picture whose quadrants are red and green on top, blue and
// white below. Each quadrant has its own colour, so a flipped or mirrored result shows up in a
// single pixel.
class RenderTexture : public enginetest::DrawingTest
{
protected:
    RenderTexture()
        : DrawingTest(64, 64, {"rt-quadrants.png", 32, 32})
    {}

    void SetUp() override
    {
        DrawingTest::SetUp();
        // saveToFile resolves names against the writable path, so pointing it at the scratch
        // folder keeps the saved pictures out of any real documents folder.
        CCFileUtils::sharedFileUtils()->setWriteablePath(gctest::programScratchFolder().path() +
                                                         "/documents");
    }

    CCSprite* quadrantSprite(float x, float y) { return spriteAt(quadrants, x, y); }

    // The quadrant picture drawn at the target's origin on a cleared target.
    void drawQuadrantsInto(CCRenderTexture* target)
    {
        CCSprite* sprite = quadrantSprite(0, 0);
        target->beginWithClear(0, 0, 0, 0);
        sprite->visit();
        target->end();
    }

    // Assumes four bytes per pixel and no padding between rows. For a 16 x 8 image, (15, 7) gives
    // (7 * 16 + 15) * 4 = 508, the last pixel of its 512 bytes. A three-channel image, such as one
    // saved without alpha, needs its own arithmetic.
    const unsigned char* pixel(CCImage* image, int x, int y)
    {
        return image->getData() + ((size_t)y * image->getWidth() + x) * 4;
    }
};

} // namespace

TEST_F(RenderTexture, ClearFillsTheTexture)
{
    CCRenderTexture* target = CCRenderTexture::create(16, 8);
    ASSERT_NE(target, nullptr);
    target->clear(0, 0, 1, 1);
    CCImage* image = target->newCCImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    // The last pixel is read because it would miss the colour if the clear covered just part of
    // the target. Byte 2 is blue, byte 0 red.
    EXPECT_EQ(pixel(image, 15, 7)[2], 255);
    EXPECT_EQ(pixel(image, 15, 7)[0], 0);
    image->release();
}

TEST_F(RenderTexture, NodesDrawnBetweenBeginAndEndLandInTheTexture)
{
    CCRenderTexture* target = CCRenderTexture::create(32, 32);
    ASSERT_NE(target, nullptr);
    drawQuadrantsInto(target);

    CCImage* image = target->newCCImage(true);
    ASSERT_NE(image, nullptr);
    // Top row first, as the picture was.
    EXPECT_EQ(pixel(image, 2, 2)[0], 255);
    EXPECT_EQ(pixel(image, 30, 2)[1], 255);
    EXPECT_EQ(pixel(image, 2, 30)[2], 255);
    image->release();

    CCImage* raw = target->newCCImage(false);
    ASSERT_NE(raw, nullptr);
    // Unflipped rows put the picture's lower left quadrant, blue, where red was in the flipped
    // image.
    EXPECT_EQ(pixel(raw, 2, 2)[2], 255); // GL's bottom row first
    raw->release();
}

TEST_F(RenderTexture, EndRestoresTheFrameViewportAndMatrices)
{
    kmMat4 projectionBefore, modelviewBefore, projectionAfter, modelviewAfter;
    kmGLGetMatrix(KM_GL_PROJECTION, &projectionBefore);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    // Moves the modelview matrix off the identity, so an end() that merely loaded the identity
    // would fail the comparison below.
    kmGLTranslatef(3, 4, 0);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelviewBefore);
    GLint viewportBefore[4];
    glGetIntegerv(GL_VIEWPORT, viewportBefore);

    // The target is smaller than the frame, so a viewport left at the target's size would differ
    // from the saved one.
    CCRenderTexture* target = CCRenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    target->begin();
    target->end();

    kmGLGetMatrix(KM_GL_PROJECTION, &projectionAfter);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelviewAfter);
    GLint viewportAfter[4];
    glGetIntegerv(GL_VIEWPORT, viewportAfter);
    EXPECT_TRUE(kmMat4AreEqual(&projectionBefore, &projectionAfter));
    EXPECT_TRUE(kmMat4AreEqual(&modelviewBefore, &modelviewAfter));
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(viewportBefore[i], viewportAfter[i]);
    }
    // Drops the test's own translation again, because the matrix stacks are global and the next
    // drawing would inherit it.
    kmGLLoadIdentity();

    // Drawing after end() goes to the frame again.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(enginetest::pixelAt(10, 10), kGreen);
}

TEST_F(RenderTexture, ItsSpriteShowsTheTextureTheRightWayUp)
{
    CCRenderTexture* target = CCRenderTexture::create(32, 32);
    ASSERT_NE(target, nullptr);
    drawQuadrantsInto(target);

    // The 32 x 32 content is centred on the position and so covers 16 to 48 on both axes. The four
    // points read below lie two pixels inside its corners, (18, 18) in the top left quadrant and
    // (46, 46) in the bottom right one.
    target->setPosition(ccp(32, 32));
    enginetest::drawFrame(target);
    EXPECT_EQ(enginetest::pixelAt(18, 18), kRed);
    EXPECT_EQ(enginetest::pixelAt(46, 18), kGreen);
    EXPECT_EQ(enginetest::pixelAt(18, 46), kBlue);
    EXPECT_EQ(enginetest::pixelAt(46, 46), kWhite);
}

TEST_F(RenderTexture, SaveToFileWritesIntoTheWritablePath)
{
    CCRenderTexture* target = CCRenderTexture::create(8, 8);
    ASSERT_NE(target, nullptr);
    target->clear(1, 0, 0, 1);
    std::string folder = CCFileUtils::sharedFileUtils()->getWriteablePath();
    // Deletes what an earlier run may have left, so the load below can succeed just with a file
    // written now. A missing file is no problem, as the result is ignored.
    remove((folder + "shot.png").c_str());
    ASSERT_TRUE(target->saveToFile("shot.png"));
    CCImage saved;
    ASSERT_TRUE(saved.initWithImageFile((folder + "shot.png").c_str()));
    EXPECT_EQ(saved.getWidth(), 8);
    EXPECT_EQ(saved.getData()[0], 255);

    EXPECT_TRUE(target->saveToFile("shot.jpg", kCCImageFormatJPEG));
    // An unsupported extension, a folder that does not exist and a null name each end in false.
    EXPECT_FALSE(target->saveToFile("shot.gif"));
    EXPECT_FALSE(target->saveToFile("no-such-folder/shot.png"));
    EXPECT_FALSE(target->saveToFile(NULL));
}

TEST_F(RenderTexture, InvalidSizesAndFormatsAreRefused)
{
    // A zero side, a negative side and a size beyond what can be allocated give null from create,
    // so callers have to check its result.
    EXPECT_EQ(CCRenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(CCRenderTexture::create(10, -1), nullptr);
    EXPECT_EQ(CCRenderTexture::create(100000, 100000), nullptr);
    EXPECT_EQ(CCRenderTexture::create(8, 8, kCCTexture2DPixelFormat_A8), nullptr);
    // A 565 target can be created and drawn into, but it has no readable image: newCCImage returns
    // null for it.
    CCRenderTexture* rgb = CCRenderTexture::create(8, 8, kCCTexture2DPixelFormat_RGB565);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->newCCImage(), nullptr);
}

TEST_F(RenderTexture, DepthStencilTargetClears)
{
    CCRenderTexture* target =
        CCRenderTexture::create(8, 8, kCCTexture2DPixelFormat_RGBA8888, GL_DEPTH24_STENCIL8_OES);
    ASSERT_NE(target, nullptr);
    // This form clears colour, depth and stencil together before drawing starts.
    target->beginWithClear(1, 1, 1, 1, 1.0f, 0);
    target->end();
    // Clearing depth alone, outside begin and end, must leave the colour as it was: the alpha of
    // the first pixel is still 255 afterwards.
    target->clearDepth(0.5f);
    CCImage* image = target->newCCImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getData()[3], 255);
    image->release();
}

TEST_F(RenderTexture, CapturingASceneMatchesTheFrameInEitherProjection)
{
    const ccDirectorProjection projections[] = {kCCDirectorProjection2D, kCCDirectorProjection3D};
    for (ccDirectorProjection projection : projections)
    {
        // Adds the projection's number to failure messages, since both passes run the same checks.
        SCOPED_TRACE(projection);
        CCDirector::sharedDirector()->setProjection(projection);
        CCScene* scene = CCScene::create();
        CCLayerColor* background = CCLayerColor::create(ccc4(0, 0, 255, 255));
        scene->addChild(background);
        // At (8, 8) from the bottom left the sprite spans x 8 to 40 and, counted from the top of
        // the 64 rows, rows 24 to 56.
        scene->addChild(quadrantSprite(8, 8));

        // The whole frame, as the scripts' screen capture takes it.
        CCRenderTexture* capture = CCRenderTexture::create(64, 64);
        ASSERT_NE(capture, nullptr);
        capture->setPosition(ccp(32, 32));
        capture->begin();
        scene->visit();
        capture->end();
        ASSERT_TRUE(capture->saveToFile("capture.png"));

        CCImage saved;
        ASSERT_TRUE(saved.initWithImageFile(
            (CCFileUtils::sharedFileUtils()->getWriteablePath() + "capture.png").c_str()));
        ASSERT_EQ(saved.getWidth(), 64);
        // Saved without alpha: RGB rows top first.
        const unsigned char* topLeft = saved.getData();
        // The corner lies outside the sprite, so it shows the blue background.
        EXPECT_EQ(topLeft[2], 255);
        const unsigned char* red =
            saved.getData() + (28 * 64 + 10) * 3; // the sprite's top-left quadrant: rows 24..40
        EXPECT_EQ(red[0], 255);
        EXPECT_EQ(red[2], 0);

        // Draws the same scene straight to the frame and reads a point of the sprite's red
        // quadrant and one of the background, so capture and frame are held to the same colours.
        enginetest::drawFrame(scene);
        EXPECT_EQ(enginetest::pixelAt(10, 28), kRed);
        EXPECT_EQ(enginetest::pixelAt(1, 1), kBlue);
    }
    // The director is shared by the whole process, so the 2D projection is put back for the tests
    // that follow.
    CCDirector::sharedDirector()->setProjection(kCCDirectorProjection2D);
}

TEST_F(RenderTexture, RenderTextureGivesAnImageOfItsSize)
{
    // Neither side is a power of two, so the image has to report the requested 5 x 3 and not a
    // rounded-up texture size.
    CCRenderTexture* rt = CCRenderTexture::create(5, 3, kCCTexture2DPixelFormat_RGBA8888);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 0, 0, 0);
    rt->end();
    CCImage* image = rt->newCCImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 5);
    EXPECT_EQ(image->getHeight(), 3);
    CCTexture2D* texture = new CCTexture2D();
    EXPECT_TRUE(texture->initWithImage(image));
    texture->release();
    image->release();
}
