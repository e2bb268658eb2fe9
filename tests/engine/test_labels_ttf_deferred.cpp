// A label whose update is deferred changes several settings and renders once.
#include <gtest/gtest.h>

#include "cocos2d.h"
#include "engine/support/DrawingGL.h"

USING_NS_CC;

namespace {

const char* const kFont = "WenQuanYi Micro Hei";

// Opens a small stage for each test. The tests compare texture pointers and sizes and draw no
// frame.
class DeferredLabel : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(enginetest::stage(64, 32)); }
};

} // namespace

TEST_F(DeferredLabel, KeepsItsPictureUntilTheFlagIsCleared)
{
    CCLabelTTF* label = CCLabelTTF::create("ab", kFont, 18);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isUpdateDeferred());
    // The texture pointer stands for the rendered picture: the same pointer later means nothing
    // was rendered in between.
    CCTexture2D* before = label->getTexture();
    CCSize small = label->getContentSize();

    label->setUpdateDeferred(true);
    EXPECT_TRUE(label->isUpdateDeferred());
    label->setString("abababab");
    label->setFontName("DejaVu Sans Mono");
    label->setFontSize(36);
    // Zero dimensions leave the size to follow the text.
    label->setDimensions(CCSizeMake(0, 0));
    label->setHorizontalAlignment(kCCTextAlignmentRight);
    EXPECT_EQ(label->getTexture(), before);
    EXPECT_EQ(label->getContentSize().width, small.width);
    // Getters report the new settings at once even though the picture and content size are still
    // the old ones.
    EXPECT_STREQ(label->getString(), "abababab");

    // Clearing the flag renders once with everything set meanwhile. Four times the text at twice
    // the font size comes to about eight times the width; the check asks for six because the font
    // changed too.
    label->setUpdateDeferred(false);
    EXPECT_NE(label->getTexture(), before);
    // all three changes in the one new picture
    EXPECT_GT(label->getContentSize().width, small.width * 6);
    EXPECT_GT(label->getContentSize().height, small.height * 3 / 2);
}

TEST_F(DeferredLabel, AnEmptiedTextLeavesNoOldPicture)
{
    CCLabelTTF* label = CCLabelTTF::create("old text", kFont, 18);
    ASSERT_NE(label, nullptr);
    label->setUpdateDeferred(true);
    label->setString("");
    // While the update is deferred the old picture remains, even though the text is already empty.
    EXPECT_NE(label->getTexture(), nullptr);
    label->setUpdateDeferred(false);
    // An empty text has no texture at all, so ending the update must drop the old one.
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
}

TEST_F(DeferredLabel, OtherSettingsOfAnEmptyLabelRenderNothing)
{
    CCLabelTTF* label = CCLabelTTF::create("", kFont, 18);
    ASSERT_NE(label, nullptr);
    label->setFontSize(30);
    label->setFontName("DejaVu Sans Mono");
    EXPECT_EQ(label->getTexture(), nullptr);
    // The flag was never set here; clearing it anyway must not render a picture for an empty
    // label.
    label->setUpdateDeferred(false);
    EXPECT_EQ(label->getTexture(), nullptr);
}

// -- sharing the picture of a label that shows the same

namespace {

// The label a deferred update is ended on: "ab" in the font at 18, like the other label,
// then changed by the case.
struct SharingCase
{
    // Names the case in a failure message.
    const char* what;
    // A plain function pointer suffices, as the lambdas in the table capture nothing.
    void (*change)(CCLabelTTF* label);
    // Whether the label is expected to end up with the other label's texture.
    bool shares;
};

// Apart from the first, each entry alters one setting, so a comparison that forgot that setting
// would share wrongly and fail its case. Size 19 against 18 shows that a near match isn't enough.
const SharingCase kSharingCases[] = {
    {"the same text and settings", [](CCLabelTTF*) {}, true},
    {"another text", [](CCLabelTTF* label) { label->setString("abc"); }, false},
    {"another size", [](CCLabelTTF* label) { label->setFontSize(19); }, false},
    {"another font", [](CCLabelTTF* label) { label->setFontName("DejaVu Sans Mono"); }, false},
    {"other dimensions", [](CCLabelTTF* label) { label->setDimensions(CCSizeMake(40, 30)); },
     false},
    {"another alignment",
     [](CCLabelTTF* label) { label->setHorizontalAlignment(kCCTextAlignmentRight); }, false},
    {"another vertical alignment",
     [](CCLabelTTF* label) { label->setVerticalAlignment(kCCVerticalTextAlignmentCenter); }, false},
    {"no text", [](CCLabelTTF* label) { label->setString(""); }, false},
};

// Makes a label with the other's text, font, size and horizontal alignment but no picture yet.
// Deferral is switched on first so the setters don't render. Dimensions and vertical alignment are
// not copied; the result matches only a label that has the defaults there. The caller has to end
// the update.
CCLabelTTF* deferredLike(CCLabelTTF* other)
{
    CCLabelTTF* label = CCLabelTTF::create();
    label->setUpdateDeferred(true);
    label->setString(other->getString());
    label->setFontName(other->getFontName());
    label->setFontSize(other->getFontSize());
    label->setHorizontalAlignment(other->getHorizontalAlignment());
    return label;
}

} // namespace

TEST_F(DeferredLabel, SharesThePictureOfALabelShowingTheSameAndNothingElse)
{
    for (const SharingCase& sharing : kSharingCases)
    {
        SCOPED_TRACE(sharing.what);
        CCLabelTTF* other = CCLabelTTF::create("ab", kFont, 18);
        CCTexture2D* picture = other->getTexture();
        CCLabelTTF* label = deferredLike(other);
        // The change has to come before the update ends, because that is when the settings are
        // compared.
        sharing.change(label);
        label->endUpdateSharingPictureOf(other);
        EXPECT_FALSE(label->isUpdateDeferred());
        EXPECT_EQ(label->getTexture() == picture, sharing.shares);
        EXPECT_EQ(other->getTexture(), picture) << "the other label keeps its picture";
        if (sharing.shares)
        {
            // Sharing takes over the size and texture rectangle too, as both describe the same
            // picture.
            EXPECT_TRUE(label->getContentSize().equals(other->getContentSize()));
            EXPECT_TRUE(label->getTextureRect().equals(other->getTextureRect()));
        }
    }
}

TEST_F(DeferredLabel, APictureThatNoLongerShowsTheOtherLabelsSettingsIsNotShared)
{
    // "cd" while its picture still shows "ab"
    CCLabelTTF* stillDeferred = CCLabelTTF::create("ab", kFont, 18);
    stillDeferred->setUpdateDeferred(true);
    stillDeferred->setString("cd");
    CCLabelTTF* givenOne = CCLabelTTF::create("ab", kFont, 18);
    // The settings still say "ab" while the texture shows "zz", so matching settings alone must
    // not lead to sharing.
    givenOne->setTexture(CCLabelTTF::create("zz", kFont, 18)->getTexture());
    for (CCLabelTTF* other : {stillDeferred, givenOne})
    {
        CCLabelTTF* label = deferredLike(other);
        label->endUpdateSharingPictureOf(other);
        // Sharing is refused, so the label must have rendered a picture of its own.
        EXPECT_NE(label->getTexture(), nullptr);
        EXPECT_NE(label->getTexture(), other->getTexture());
    }
}

TEST_F(DeferredLabel, ALabelSharingAPictureRendersItsOwnWhenItsTextChanges)
{
    CCLabelTTF* other = CCLabelTTF::create("ab", kFont, 18);
    CCTexture2D* picture = other->getTexture();
    CCLabelTTF* label = deferredLike(other);
    label->endUpdateSharingPictureOf(other);
    ASSERT_EQ(label->getTexture(), picture);
    // The new text goes into a new texture; the shared one is left alone because the other label
    // still shows it.
    label->setString("abababab");
    EXPECT_NE(label->getTexture(), picture);
    EXPECT_GT(label->getContentSize().width, other->getContentSize().width * 3);
    EXPECT_EQ(other->getTexture(), picture);
    EXPECT_STREQ(other->getString(), "ab");
    CCLabelTTF* next = deferredLike(label);
    next->endUpdateSharingPictureOf(label);
    EXPECT_EQ(next->getTexture(), label->getTexture()) << "its own picture is shared in turn";
}

TEST_F(DeferredLabel, APictureSharedOnceIsSharedAgain)
{
    CCLabelTTF* other = CCLabelTTF::create("ab", kFont, 18);
    CCLabelTTF* first = deferredLike(other);
    first->endUpdateSharingPictureOf(other);
    // The picture is taken from a label that itself only borrowed it, and still ends up being the
    // first label's.
    CCLabelTTF* second = deferredLike(first);
    second->endUpdateSharingPictureOf(first);
    EXPECT_EQ(second->getTexture(), other->getTexture());
}

// A script may change the picture it gets (its filters): a shared picture becomes the label's
// own first, a picture alone is handed out as it is, and a picture handed out is shared no more.
TEST_F(DeferredLabel, APictureHandedToAScriptIsTheLabelsOwnAndSharedNoMore)
{
    CCLabelTTF* other = CCLabelTTF::create("ab", kFont, 18);
    CCTexture2D* picture = other->getTexture();
    CCLabelTTF* label = deferredLike(other);
    label->endUpdateSharingPictureOf(other);
    ASSERT_EQ(label->getTexture(), picture);
    CCLabelTTF::handPictureToScript(label);
    // The picture was shared, so the label renders the same text again into a texture of its own,
    // with an equal size.
    EXPECT_NE(label->getTexture(), picture);
    EXPECT_TRUE(label->getContentSize().equals(other->getContentSize()));
    EXPECT_EQ(other->getTexture(), picture);

    CCLabelTTF* alone = CCLabelTTF::create("cd", kFont, 18);
    CCTexture2D* own = alone->getTexture();
    CCLabelTTF::handPictureToScript(alone);
    EXPECT_EQ(alone->getTexture(), own) << "nothing to render again";
    CCLabelTTF* next = deferredLike(alone);
    next->endUpdateSharingPictureOf(alone);
    // The settings match, but a picture in a script's hands may change at any time, so the next
    // label renders for itself.
    EXPECT_NE(next->getTexture(), own);
    EXPECT_NE(next->getTexture(), nullptr);

    // A sprite that isn't a text label and a null pointer are both accepted; the calls only have
    // to return.
    CCLabelTTF::handPictureToScript(CCSprite::create());
    CCLabelTTF::handPictureToScript(nullptr);
}

TEST_F(DeferredLabel, WithoutAnOtherLabelTheUpdateRendersAsUsual)
{
    CCLabelTTF* label = CCLabelTTF::create();
    label->setUpdateDeferred(true);
    label->setString("ab");
    // Without a label to compare with, this ends the deferral just as setUpdateDeferred(false)
    // does.
    label->endUpdateSharingPictureOf(nullptr);
    EXPECT_FALSE(label->isUpdateDeferred());
    EXPECT_NE(label->getTexture(), nullptr);
}
