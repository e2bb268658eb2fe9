// What a texture file holds and how it is stored, told by its name alone.
#include "engine_changes/resource/TextureFileKind.h"

#include <gtest/gtest.h>

using cocos2d::TextureFileKind;

// Content and storage are checked apart because they come from different parts of the name:
// "role/zs.pkm.7z" must give kEtc1 from ".pkm" and kLzma from ".7z".
TEST(TextureFileKind, ContentAndStorageComeFromTheFileName)
{
    struct Case
    {
        // The test creates none of these files, so the answer has to come from the text of the
        // path.
        const char* path;
        TextureFileKind::Content content;
        TextureFileKind::Storage storage;
    } cases[] = {
        {"ui/button.png", TextureFileKind::kPng, TextureFileKind::kAsIs},
        {"ui/BUTTON.PNG", TextureFileKind::kPng, TextureFileKind::kAsIs},
        {"map/1_0.jpg", TextureFileKind::kJpeg, TextureFileKind::kAsIs},
        {"map/1_0.jpeg", TextureFileKind::kJpeg, TextureFileKind::kAsIs},
        {"scan.tif", TextureFileKind::kTiff, TextureFileKind::kAsIs},
        {"scan.tiff", TextureFileKind::kTiff, TextureFileKind::kAsIs},
        {"role/zs.pkm", TextureFileKind::kEtc1, TextureFileKind::kAsIs},
        {"role/zs.pkm.7z", TextureFileKind::kEtc1, TextureFileKind::kLzma},
        {"effect/fire.pvr", TextureFileKind::kPvr, TextureFileKind::kAsIs},
        {"effect/fire.pvr.ccz", TextureFileKind::kPvr, TextureFileKind::kCcz},
        {"effect/fire.pvr.gz", TextureFileKind::kPvr, TextureFileKind::kGzip},
        {"effect/fire.pvr.g", TextureFileKind::kPvr, TextureFileKind::kScrambled},
        {"effect/fire.pvr.7z", TextureFileKind::kPvr, TextureFileKind::kLzma},
        {"picture.bmp", TextureFileKind::kOther, TextureFileKind::kAsIs},
        // the first content found decides, as the client always read them
        {"icon.png.jpg", TextureFileKind::kPng, TextureFileKind::kAsIs},
        // folders play no part
        {"x.g/inside.pvr", TextureFileKind::kPvr, TextureFileKind::kAsIs},
        {"art.png/tile.jpg", TextureFileKind::kJpeg, TextureFileKind::kAsIs},
        {"/home/a.gz/b.pvr.ccz", TextureFileKind::kPvr, TextureFileKind::kCcz},
        // only the last extension is the storage
        {"a.gz.pvr", TextureFileKind::kPvr, TextureFileKind::kAsIs},
        {"a.pvr.gzip", TextureFileKind::kPvr, TextureFileKind::kAsIs},
    };
    for (const auto& c : cases)
    {
        // The checks are EXPECT, so one wrong row does not hide the rows after it. The path is
        // added to each message because all rows fail at the same line.
        const TextureFileKind kind = TextureFileKind::forPath(c.path);
        EXPECT_EQ(kind.content(), c.content) << c.path;
        EXPECT_EQ(kind.storage(), c.storage) << c.path;
    }
}

// The picture question depends on the content: PKM, PVR and unrecognised names such as "a.bmp"
// must all answer false.
TEST(TextureFileKind, OnlyJpegPngAndTiffPicturesAreStoredScrambled)
{
    EXPECT_TRUE(TextureFileKind::forPath("a.png").isScrambledPicture());
    EXPECT_TRUE(TextureFileKind::forPath("a.jpg").isScrambledPicture());
    EXPECT_TRUE(TextureFileKind::forPath("a.tiff").isScrambledPicture());
    EXPECT_FALSE(TextureFileKind::forPath("a.pkm").isScrambledPicture());
    EXPECT_FALSE(TextureFileKind::forPath("a.pvr").isScrambledPicture());
    EXPECT_FALSE(TextureFileKind::forPath("a.bmp").isScrambledPicture());
    // A PVR texture is never a scrambled picture here, yet with ".g" its storage is scrambled. The
    // description therefore has to follow the storage, not isScrambledPicture(). The ".7z" text
    // names both layers, packing and scrambling.
    EXPECT_EQ(TextureFileKind::forPath("a.pvr.g").describe(), "PVR texture, scrambled");
    EXPECT_EQ(TextureFileKind::forPath("a.pkm.7z").describe(),
              "ETC1 picture, LZMA-packed and scrambled");
}
