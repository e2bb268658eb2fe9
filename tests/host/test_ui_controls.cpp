// The controls as the SDK's forms use them: button states, the text field's editing model and
// filter, labels that size and shrink, the table, scroll and text views, images.
#include <gtest/gtest.h>

#include "base/image/ImageCodec.h"
#include "base/text/UTF8.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "host/foundation/NSBundle.h"
#include "host/support/UITestSupport.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIScrollView.h"
#include "host/ui/UITableView.h"
#include "host/ui/UITextField.h"
#include "host/ui/UITextView.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

using namespace host;

namespace {

// Adds nothing to the base fixture and gives the tests below their suite name.
class Controls : public hosttest::UIKitTest
{};

TEST_F(Controls, ButtonStatesFallBackToNormalAndAttributedTitlesWin)
{
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle("登 录", UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->setTitleColor(UIColor::colorWithWhite(1, 0.2), UIControlStateHighlighted);
    // No title was set for the selected state, so the normal one is returned. The colours follow
    // the same rule: the highlighted state has its own, and the selected state gets the normal
    // white.
    EXPECT_EQ(button->titleForState(UIControlStateSelected).value_or(""), "登 录");
    EXPECT_EQ(button->titleColorForState(UIControlStateHighlighted),
              UIColor::colorWithWhite(1, 0.2));
    EXPECT_EQ(button->titleColorForState(UIControlStateSelected), UIColor::whiteColor());
    EXPECT_EQ(button->currentTitle(), "登 录");
    NSAttributedString countdown(" 59s重新获取 ");
    // The range covers the first four characters, the space and "59s", and leaves the rest of the
    // title in its usual colour.
    countdown.addForegroundColor(UIColor::rgb(255, 102, 0), NSRange::make(0, 4));
    button->setAttributedTitle(countdown, UIControlStateNormal);
    // The plain title set earlier is still there, but the attributed one is preferred as the
    // current title.
    EXPECT_EQ(button->currentTitle(), " 59s重新获取 ");

    std::shared_ptr<UIButton> system = UIButton::buttonWithType(UIButtonTypeSystem);
    EXPECT_EQ(system->titleColorForState(UIControlStateNormal), UIColor::rgb(0, 122, 255));
    EXPECT_LT(system->titleColorForState(UIControlStateHighlighted).alpha, 1.0f);
}

TEST_F(Controls, ADisabledOrRefusingButtonSendsNothingAndAPressHighlights)
{
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(10, 10, 100, 40));
    root->view()->addSubview(button);
    int sent = 0;
    button->addTarget(
        {}, [&](UIControl*) { sent++; }, UIControlEventTouchUpInside);
    UIApplication* app = UIApplication::sharedApplication();
    // The button spans 10 to 110 across and 10 to 50 down, so (50, 30) is inside and (300, 300) is
    // outside. Lifting the finger outside sends no touch-up-inside event, even though the press
    // began on the button.
    app->sendTouch(UITouchPhaseBegan, 1, CGPointMake(50, 30));
    EXPECT_TRUE(button->isHighlighted());
    app->sendTouch(UITouchPhaseMoved, 1, CGPointMake(300, 300));
    EXPECT_FALSE(button->isHighlighted()) << "the finger left it";
    app->sendTouch(UITouchPhaseEnded, 1, CGPointMake(300, 300));
    EXPECT_EQ(sent, 0);
    tapView(button.get());
    EXPECT_EQ(sent, 1);
    button->setEnabled(false);
    tapView(button.get());
    // Enabled again before interaction is switched off, so that the next tap is stopped by the
    // interaction flag alone. Both taps together must leave the count at 1.
    button->setEnabled(true);
    button->setUserInteractionEnabled(false);
    tapView(button.get());
    EXPECT_EQ(sent, 1);
}

// A filter of the forms' kind: letters and digits only, at most `limit` characters; it records
// every change it is asked about.
class Filter : public UITextFieldDelegate
{
public:
    explicit Filter(size_t limit)
        : m_limit(limit)
    {}
    bool textFieldShouldChangeCharactersInRange(UITextField* field, NSRange range,
                                                const std::string& text) override
    {
        // Recorded before the verdict, so refused changes are in the list too. The form is
        // location, length and new text: "1,0:234" inserts three characters at 1, and "3,1:"
        // deletes the one at 3.
        asked.push_back(std::to_string(range.location) + "," + std::to_string(range.length) + ":" +
                        text);
        for (char c : text)
        {
            // The cast is needed because isalnum() is undefined for negative values, which the
            // bytes of a non-ASCII character can be where char is signed. Such bytes are not
            // alphanumeric here, so a Chinese character is refused.
            if (!isalnum((unsigned char)c))
            {
                return false;
            }
        }
        // The length the field would have after the change, in UTF-16 units like the range. With a
        // limit of 4, pasting "234" after "1" gives 1 - 0 + 3 = 4 and passes, and one more
        // character gives 5 and is refused. Since the range lies within the text, the subtraction
        // does not go below zero.
        size_t length =
            base::UTF8::utf16Length(field->text()) - range.length + base::UTF8::utf16Length(text);
        return length <= m_limit;
    }
    bool textFieldShouldReturn(UITextField* field) override
    {
        returns++;
        field->resignFirstResponder();
        return true;
    }
    std::vector<std::string> asked;
    int returns = 0;

private:
    size_t m_limit;
};

TEST_F(Controls, TextFieldEditsThroughItsFilterInUTF16Units)
{
    std::shared_ptr<UITextField> field = UITextField::create(CGRectMake(10, 10, 200, 40));
    field->setPlaceholder("请填写密码");
    root->view()->addSubview(field);
    auto filter = std::make_shared<Filter>(12);
    field->setDelegate(filter);
    field->setText("preset"); // code sets it unfiltered
    EXPECT_TRUE(filter->asked.empty());
    // Emptied again, so that what the loop types is all the field holds.
    field->setText("");
    tapView(field.get());
    ASSERT_TRUE(field->isFirstResponder());
    // Each character is a change of its own, so the refused "!" does not hold up the "c" after it.
    for (const char* c : {"a", "b", "!", "c"})
    {
        field->insertText(c);
    }
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(logged("refused \"!\" in UITextField \"请填写密码\""));
    // a paste goes as one change and is refused entirely for one bad character
    field->paste("de-f");
    EXPECT_EQ(field->text(), "abc");
    field->paste("def");
    EXPECT_EQ(field->text(), "abcdef");
    // selection replacement
    field->selectAll();
    field->insertText("x");
    EXPECT_EQ(field->text(), "x");
    // backspace takes both units of a surrogate pair
    filter.reset();
    // The bytes are one character outside the basic plane: four bytes in UTF-8, two units in
    // UTF-16. A single backspace must remove it whole and leave "a". Of the two that follow, the
    // first empties the field and the second finds nothing to delete.
    field->setText("a\xF0\x9F\x98\x80");
    field->deleteBackward();
    EXPECT_EQ(field->text(), "a");
    field->deleteBackward();
    field->deleteBackward();
    EXPECT_EQ(field->text(), "");
}

TEST_F(Controls, FilterSeesTheRangesOfTypingPastingAndBackspace)
{
    std::shared_ptr<UITextField> field = UITextField::create(CGRectMake(10, 10, 200, 40));
    root->view()->addSubview(field);
    auto filter = std::make_shared<Filter>(4);
    field->setDelegate(filter);
    tapView(field.get());
    // The filter sees five changes. "1" goes in at 0. The Chinese character is asked about at 1
    // and refused, so the paste is at 1 as well and arrives as one change. "5" at 4 would exceed
    // the limit. Backspace replaces the unit at 3 with nothing, which leaves "123".
    field->insertText("1");
    field->insertText("\xE4\xBD\xA0"); // not alphanumeric in this filter
    field->paste("234");
    field->insertText("5");
    field->deleteBackward();
    // The return key is not an edit: it adds nothing to the recorded changes, and it is the filter
    // that gives up the focus.
    field->returnKey();
    EXPECT_EQ(filter->asked,
              (std::vector<std::string>{"0,0:1", "1,0:\xE4\xBD\xA0", "1,0:234", "4,0:5", "3,1:"}));
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(filter->returns, 1);
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(Controls, SideViewsTakeTheirOwnTapsAndTheTextLiesBetween)
{
    std::shared_ptr<UITextField> field = UITextField::create(CGRectMake(10, 10, 300, 40));
    std::shared_ptr<UIButton> drop = UIButton::buttonWithType(UIButtonTypeCustom);
    drop->setFrame(CGRectMake(0, 0, 20, 12));
    int drops = 0;
    drop->addTarget(
        {}, [&](UIControl*) { drops++; }, UIControlEventTouchUpInside);
    field->setRightView(drop);
    field->setRightViewMode(UITextFieldViewModeAlways);
    std::shared_ptr<UIImageView> icon = UIImageView::create(CGRectMake(0, 0, 14, 16));
    field->setLeftView(icon);
    field->setLeftViewMode(UITextFieldViewModeAlways);
    root->view()->addSubview(field);
    // No frame has been driven since the side views were set, so the layout is asked for directly
    // before the frames are read.
    field->layoutSideViews();
    // Each side view keeps its size, sits at its edge and is centred vertically. The right one is
    // at x = 300 - 20 = 280 and y = (40 - 12) / 2 = 14, the left one at y = (40 - 16) / 2 = 12.
    // The text gets the width between them, 300 - 14 - 20 = 266.
    EXPECT_EQ(drop->frame(), CGRectMake(280, 14, 20, 12));
    EXPECT_EQ(icon->frame(), CGRectMake(0, 12, 14, 16));
    EXPECT_EQ(field->textRectForBounds(field->bounds()), CGRectMake(14, 0, 266, 40));
    // The button lies within the field but takes the tap itself, so the drop-down opens without
    // the field gaining focus.
    tapView(drop.get());
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(Controls, LabelsMeasureWrapAndShrinkToTheirWidth)
{
    std::shared_ptr<UILabel> label = UILabel::create(CGRectMake(0, 0, 80, 30));
    label->setFont(UIFont::systemFontOfSize(20));
    label->setText("请输入4至12位账号");
    // A zero size means no limit, so this is the width of the text on one line. It exceeds the
    // label's 80 points, which the shrinking checked below depends on.
    CGSize natural = label->sizeThatFits(CGSizeMake(0, 0));
    EXPECT_GT(natural.width, 80);
    EXPECT_DOUBLE_EQ(label->displayedPointSize(), 20);
    label->setAdjustsFontSizeToFitWidth(true);
    EXPECT_LT(label->displayedPointSize(), 20);
    EXPECT_GE(label->displayedPointSize(), 10) << "no smaller than half";

    std::shared_ptr<UILabel> notice = UILabel::create(CGRectMake(0, 0, 100, 0));
    // Zero stands for any number of lines, which lets the text wrap.
    notice->setNumberOfLines(0);
    notice->setText("游戏将会退出\n请您重新打开游戏进行资源优化");
    CGSize wrapped = notice->sizeThatFits(CGSizeMake(100, 0));
    EXPECT_LE(wrapped.width, 100);
    // The line break alone would give two lines. More than 2.5 line heights therefore means that
    // at least one part was also wrapped at the 100 points.
    EXPECT_GT(wrapped.height, 2.5 * UIFont::systemFontOfSize(17).lineHeight());
}

// Serves the table as both data source and delegate, the way an account list does. Cells are taken
// from the reuse queue where possible, and the test reads which rows were selected and how often a
// cell's button was pressed.
class Accounts : public UITableViewDataSource, public UITableViewDelegate
{
public:
    int tableViewNumberOfRowsInSection(UITableView*, int) override { return (int)names.size(); }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView* table,
                                                                    NSIndexPath path) override
    {
        std::shared_ptr<UITableViewCell> cell =
            table->dequeueReusableCellWithIdentifier("tableItem");
        if (!cell)
        {
            // The remove button is added only when a cell is created. A reused cell already has
            // it, and adding it again would stack buttons on the cell.
            cell = UITableViewCell::create(UITableViewCellStyleDefault, "tableItem");
            std::shared_ptr<UIButton> remove = UIButton::buttonWithType(UIButtonTypeCustom);
            remove->setTitle("×", UIControlStateNormal);
            remove->setFrame(CGRectMake(250, 0, 44, 44));
            remove->addTarget(
                {}, [this](UIControl*) { removes++; }, UIControlEventTouchUpInside);
            cell->contentView()->addSubview(remove);
        }
        // Set for new and reused cells alike, since a reused one still shows the name of the row
        // it served before.
        cell->textLabel()->setText(names[(size_t)path.row]);
        return cell;
    }
    void tableViewDidSelectRowAtIndexPath(UITableView* table, NSIndexPath path) override
    {
        selected.push_back(path.row);
        // Deselects the row right away, so the table reports no selected row after a tap although
        // the delegate has recorded it.
        table->deselectRowAtIndexPath(path, true);
    }
    std::vector<std::string> names;
    std::vector<int> selected;
    int removes = 0;
};

TEST_F(Controls, TableSelectsRowsButTheCellsButtonTakesItsTap)
{
    // The height of 88 shows two rows of 44. Three rows make a content height of 132, so the table
    // can scroll by 132 - 88 = 44.
    std::shared_ptr<UITableView> table = UITableView::create(CGRectMake(0, 0, 300, 88));
    auto accounts = std::make_shared<Accounts>();
    accounts->names = {"player1", "player2", "player3"};
    table->setDataSource(accounts);
    table->setDelegate(accounts);
    root->view()->addSubview(table);
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 3);
    EXPECT_DOUBLE_EQ(table->contentSize().height, 132);
    // A y of 66 falls into the second row, 44 to 88, which has index 1.
    tap(100, 66);
    EXPECT_EQ(accounts->selected, (std::vector<int>{1}));
    EXPECT_FALSE(table->indexPathForSelectedRow());
    // The button reaches from 250 to 294 across the first row, so it is hit here and the row is
    // not selected.
    tap(270, 22);
    EXPECT_EQ(accounts->removes, 1);
    EXPECT_EQ(accounts->selected.size(), 1u) << "a tap on the button selects no row";
    // the third row lies below the table's height: drag to see it, then tap it
    drag(100, 80, -44);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 44);
    // With the content scrolled by 44, y = 70 on the screen is 114 in the content, which lies in
    // the third row, 88 to 132.
    tap(100, 70);
    EXPECT_EQ(accounts->selected.back(), 2);
    // a reload reuses the cells
    accounts->names = {"only"};
    // The table is still scrolled by 44 when its content shrinks to a single row. Row 0 must
    // nevertheless have a cell afterwards, and it must show the new name.
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 1);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))->displayText(),
              "only");
}

TEST_F(Controls, ScrollViewsWithoutContentSizeStayStillAndOthersClamp)
{
    std::shared_ptr<UIScrollView> form = UIScrollView::create(CGRectMake(0, 0, 300, 200));
    root->view()->addSubview(form);
    // No content size has been set, so there is nothing to scroll and the drag leaves the offset
    // at 0.
    drag(100, 150, -80);
    EXPECT_DOUBLE_EQ(form->contentOffset().y, 0);
    // An offset set by code is not held to the content size: 57 is taken even though the content
    // is empty. The model value and the value on screen are compared once the animation has had
    // time to end.
    form->setContentOffset(CGPointMake(0, 57), true);
    seconds(0.4);
    EXPECT_DOUBLE_EQ(form->contentOffset().y, 57);
    EXPECT_DOUBLE_EQ(form->presentationBoundsOrigin().y, 57);
    form->setContentOffset(CGPointMake(0, 0));
    form->setContentSize(CGSizeMake(300, 260));
    // The content is 260 high and the view 200, so the offset can go no further than 60. A drag of
    // 100 stops there, and one of 300 the other way stops at 0.
    drag(100, 150, -100);
    EXPECT_DOUBLE_EQ(form->contentOffset().y, 60);
    drag(100, 50, 300);
    EXPECT_DOUBLE_EQ(form->contentOffset().y, 0);
}

class NoEditing : public UITextViewDelegate
{
public:
    // Counts the question and answers no, so the tap test can tell a text view that asked and was
    // refused from one that never asked.
    bool textViewShouldBeginEditing(UITextView*) override
    {
        asked++;
        return false;
    }
    int asked = 0;
};

TEST_F(Controls, TextViewScrollsItsTextAndAsksBeforeEditing)
{
    std::shared_ptr<UITextView> notice = UITextView::create(CGRectMake(0, 0, 200, 100));
    std::string text;
    for (int i = 0; i < 40; i++)
    {
        text += "第" + std::to_string(i) + "行公告\n";
    }
    notice->setText(text);
    auto delegate = std::make_shared<NoEditing>();
    notice->setDelegate(delegate);
    root->view()->addSubview(notice);
    frames(1);
    // Forty lines in a height above 400 put the content well past the 100 points of the view,
    // which leaves room for the drag of 60 below.
    EXPECT_GT(notice->contentSize().height, 400);
    tap(100, 50);
    EXPECT_EQ(delegate->asked, 1);
    EXPECT_FALSE(notice->isFirstResponder());
    // Refusing to edit does not stop scrolling: the text still follows the drag.
    drag(100, 90, -60);
    EXPECT_DOUBLE_EQ(notice->contentOffset().y, 60);
}

TEST_F(Controls, ImagesComeFromTheBundleAndStretchBetweenTheirCaps)
{
    gctest::ScratchFolder package("ui-images");
    // Twenty by ten pixels of four bytes, each 255, which is an opaque white image.
    std::vector<unsigned char> rgba(20 * 10 * 4, 255);
    ASSERT_TRUE(base::ImageCodec::writePng(package.folder("vxsdk.bundle") + "/back.png",
                                           rgba.data(), 20, 10, 4, true));
    // The path is set for the whole process and points into a folder made for this test, so it is
    // cleared again at the end.
    NSBundle::setMainBundlePath(package.path());
    std::shared_ptr<UIImage> back = UIImage::imageNamed("vxsdk.bundle/back.png");
    ASSERT_NE(back, nullptr);
    // The two shared pointers are compared, not the pixels, so a second request for a name must
    // return the very same object.
    EXPECT_EQ(back, UIImage::imageNamed("vxsdk.bundle/back.png"))
        << "the same name gives the same image";
    EXPECT_DOUBLE_EQ(back->size().width, 20);
    EXPECT_EQ(back->name(), "vxsdk.bundle/back.png");
    EXPECT_EQ(UIImage::imageNamed("vxsdk.bundle/missing.png"), nullptr);
    // The insets are given as top, left, bottom and right. They mark the caps and do not alter the
    // size, so the height stays 10.
    std::shared_ptr<UIImage> bar =
        back->resizableImageWithCapInsets(UIEdgeInsets::make(0, 10, 0, 10));
    EXPECT_DOUBLE_EQ(bar->capInsets().left, 10);
    EXPECT_DOUBLE_EQ(bar->size().height, 10);
    // The size is in points and the last argument is the scale: 10 points at scale 2 make 20
    // pixels, while size() still reports 10.
    std::shared_ptr<UIImage> pressed =
        UIImage::imageWithColor(UIColor::rgb(186, 189, 194), CGSizeMake(10, 5), 2);
    EXPECT_EQ(pressed->pixelWidth(), 20);
    EXPECT_DOUBLE_EQ(pressed->size().width, 10);
    NSBundle::setMainBundlePath("");
}

} // namespace
