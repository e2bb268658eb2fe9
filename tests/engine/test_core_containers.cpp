/*
 * Checks the reference counting and edge cases of the cocos2d containers, and the string,
 * geometry, log and time helpers beside them. Ownership is made visible by Tracked objects, which
 * add to a counter when they are destroyed: a test gives its own reference away to a container and
 * then watches when the count rises. Objects from create functions belong to the autorelease pool,
 * which the Containers fixture drains after each of its tests. The time tests drive the shared
 * clock and have to hand it back to real time at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Clock.h"
#include "cocos2d.h"
#include "engine/support/CoreTestSupport.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/CaseNames.h"

USING_NS_CC;

namespace {

// Counts its own destruction.
class Tracked : public CCObject
{
public:
    // The counter is borrowed and written in the destructor, so it must outlive the object,
    // including a release that comes late from the pool.
    explicit Tracked(int* deaths)
        : m_deaths(deaths)
    {}
    ~Tracked() { ++*m_deaths; }
    int* m_deaths;
};

class Containers : public ::testing::Test
{
protected:
    // Frees what the test left in the pool while the fixture's counter still exists, and keeps
    // leftovers out of the next test.
    void TearDown() override { enginetest::drainPool(); }
    // outlives the pool drain, which may free tracked objects
    int deaths = 0;
};

TEST_F(Containers, TheFramesPoolReleasesAutoreleasedObjects)
{
    Tracked* kept = new Tracked(&deaths);
    // autorelease leaves the count at 1 and only books a later release. With the retain it is 2,
    // and the drain takes it to 1, while the second object drops from 1 to 0 and dies.
    kept->autorelease();
    kept->retain();
    (new Tracked(&deaths))->autorelease();

    enginetest::drainPool();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(Containers, ArrayRetainsWhatItHolds)
{
    CCArray* array = CCArray::create();
    Tracked* a = new Tracked(&deaths);
    array->addObject(a);
    // The array now holds the only reference, so the removal below is what destroys the object.
    a->release();
    EXPECT_EQ(deaths, 0);

    array->removeObject(a);
    EXPECT_EQ(deaths, 1);
}

// Small arrays keep their objects in the array's own memory and move them out when they grow;
// either way they hold the same objects, in order, and let each go once.
TEST_F(Containers, ArraysGrowAndShrinkOutOfTheirOwnStore)
{
    // Whatever the starting capacity, 40 objects outgrow it, so each round has to move its
    // contents to larger memory at least once.
    for (unsigned int capacity : {1u, 4u, 9u, 10u, 32u})
    {
        // Made with new instead of create, so the release at the end of the round destroys the
        // array at once and not at the next drain.
        CCArray* array = new CCArray(capacity);
        EXPECT_EQ(array->capacity(), capacity);
        std::vector<Tracked*> held;
        for (int i = 0; i < 40; ++i)
        {
            Tracked* object = new Tracked(&deaths);
            array->addObject(object);
            // Leaves the array as the only owner. The pointers in held are plain and stay valid
            // only while the array keeps the objects.
            object->release();
            held.push_back(object);
            if (i == 2)
            {
                // shrunk to its three objects, then grown again
                array->reduceMemoryFootprint();
                EXPECT_EQ(array->capacity(), 3u);
            }
        }
        ASSERT_EQ(array->count(), 40u);
        for (unsigned int i = 0; i < held.size(); ++i)
        {
            EXPECT_EQ(array->objectAtIndex(i), held[i]) << capacity << " " << i;
        }
        // Removal drops the array's reference, the only one. This extra retain carries the object
        // over to its insertion at index 20.
        held[0]->retain();
        array->removeObjectAtIndex(0);
        array->insertObject(held[0], 20);
        held[0]->release();
        EXPECT_EQ(array->objectAtIndex(20), held[0]);
        // Taking out the first object moves the others down by one, so the former second object is
        // now at index 0.
        EXPECT_EQ(array->objectAtIndex(0), held[1]);
        EXPECT_EQ(deaths, 0);
        // Exactly 40 deaths show that neither growing, shrinking nor reinserting lost a reference
        // or released one twice.
        array->release();
        EXPECT_EQ(deaths, 40) << capacity;
        // The counter is shared by all rounds, so the next capacity has to start from zero again.
        deaths = 0;
    }
}

TEST_F(Containers, AnArrayInitialisedAgainLetsItsObjectsGo)
{
    CCArray* array = new CCArray(2);
    for (int i = 0; i < 12; ++i)
    {
        Tracked* object = new Tracked(&deaths);
        array->addObject(object);
        object->release();
    }
    // Initialising a used array must release its 12 objects and take the new capacity; the array
    // object itself stays the same and is released below.
    array->initWithCapacity(3);
    EXPECT_EQ(deaths, 12);
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(array->capacity(), 3u);
    array->release();
}

TEST_F(Containers, ArrayEditing)
{
    CCArray* array = CCArray::create(CCString::create("a"), CCString::create("b"), NULL);
    array->insertObject(CCString::create("front"), 0);
    // An index beyond the end is taken as the end: with three objects present, 100 appends. The
    // array is then front, a, b, end.
    array->insertObject(CCString::create("end"), 100);
    array->replaceObjectAtIndex(1, CCString::create("A"));
    ASSERT_EQ(array->count(), 4u);
    EXPECT_STREQ(((CCString*)array->objectAtIndex(0))->getCString(), "front");
    EXPECT_STREQ(((CCString*)array->objectAtIndex(1))->getCString(), "A");
    EXPECT_STREQ(((CCString*)array->lastObject())->getCString(), "end");

    array->reverseObjects();
    EXPECT_STREQ(((CCString*)array->objectAtIndex(0))->getCString(), "end");

    // Out-of-range access is harmless here: reading gives NULL and removing changes nothing, so
    // the count stays 4.
    EXPECT_EQ(array->objectAtIndex(99), (CCObject*)NULL);
    array->removeObjectAtIndex(99);
    EXPECT_EQ(array->count(), 4u);
}

TEST_F(Containers, ReplacingAnObjectWithItselfKeepsIt)
{
    CCArray* array = CCArray::create();
    Tracked* a = new Tracked(&deaths);
    array->addObject(a);
    a->release();
    // The array has the only reference. Releasing the old object before retaining the new one
    // would destroy it, as both are the same.
    array->replaceObjectAtIndex(0, a);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(array->objectAtIndex(0), a);
}

TEST_F(Containers, AnArrayAppendedToItselfDoublesCleanly)
{
    CCArray* array = CCArray::create();
    for (int i = 0; i < 5; i++)
    {
        array->addObject(CCInteger::create(i));
    }
    // Source and destination are the same array, so the number of objects to copy must be fixed
    // before it grows. The result is 0 to 4 twice, and index 7 holds 7 - 5 = 2.
    array->addObjectsFromArray(array);
    ASSERT_EQ(array->count(), 10u);
    EXPECT_EQ(((CCInteger*)array->objectAtIndex(7))->getValue(), 2);
}

TEST_F(Containers, CreateWithArrayHoldsTheSameObjects)
{
    CCArray* nodes = CCArray::create();
    CCNode* node = CCNode::create();
    nodes->addObject(node);
    CCArray* again = CCArray::createWithArray(nodes);
    ASSERT_EQ(again->count(), 1u);
    // The new array holds the same pointer: the objects are shared, not copied.
    EXPECT_EQ(again->objectAtIndex(0), node);
}

TEST_F(Containers, CopyCopiesValuesAndSharesTheRest)
{
    CCArray* array = CCArray::create();
    CCString* text = CCString::create("x");
    CCNode* node = CCNode::create();
    array->addObject(text);
    array->addObject(node);
    // Strings can be copied, so the copy gets an equal string of its own. A node is shared between
    // both arrays. copy() returns an owned reference, hence the release below.
    CCArray* copy = (CCArray*)array->copy();
    ASSERT_EQ(copy->count(), 2u);
    EXPECT_NE(copy->objectAtIndex(0), text);
    EXPECT_TRUE(copy->objectAtIndex(0)->isEqual(text));
    EXPECT_EQ(copy->objectAtIndex(1), node);
    copy->release();
}

TEST_F(Containers, DictionaryKeepsInsertionOrder)
{
    CCDictionary* dict = CCDictionary::create();
    // The keys are neither in ascending nor in descending order, so a sorted result could not pass
    // for insertion order.
    const char* keys[] = {"zeta", "alpha", "mid"};
    for (const char* key : keys)
    {
        dict->setObject(CCString::create(key), key);
    }
    CCArray* all = dict->allKeys();
    ASSERT_EQ(all->count(), 3u);
    for (int i = 0; i < 3; i++)
    {
        EXPECT_STREQ(((CCString*)all->objectAtIndex(i))->getCString(), keys[i]);
    }

    std::vector<std::string> seen;
    CCDictElement* element = NULL;
    // The macro walks the elements directly, a second way to the order that allKeys has just
    // shown.
    CCDICT_FOREACH(dict, element)
    {
        seen.push_back(element->getStrKey());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST_F(Containers, DictionaryReplacesAndReleases)
{
    CCDictionary* dict = CCDictionary::create();
    Tracked* first = new Tracked(&deaths);
    dict->setObject(first, "k");
    // The dictionary now has the only reference, so setting the same object again must not release
    // it first.
    first->release();

    dict->setObject(first, "k"); // the same object: nothing changes
    EXPECT_EQ(deaths, 0);

    // Replacing the value releases the old one, which dies here, and the key is not added a second
    // time.
    dict->setObject(CCString::create("second"), "k");
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dict->count(), 1u);
    EXPECT_STREQ(dict->valueForKey("k")->getCString(), "second");

    // An empty key and a NULL object are both ignored, leaving the single entry as it was.
    dict->setObject(CCString::create("ignored"), "");
    dict->setObject(NULL, "null");
    EXPECT_EQ(dict->count(), 1u);
}

TEST_F(Containers, DictionaryRefusesTheOtherKeyKind)
{
    CCDictionary* dict = CCDictionary::create();
    // The first insertion fixes the kind of key, here integers. The string key after it is
    // refused, and looking it up gives NULL.
    dict->setObject(CCString::create("one"), 1);
    dict->setObject(CCString::create("two"), "2");
    EXPECT_EQ(dict->count(), 1u);
    EXPECT_EQ(dict->objectForKey("2"), (CCObject*)NULL);
    EXPECT_STREQ(dict->valueForKey(1)->getCString(), "one");
    // valueForKey gives an empty string object for a missing key, where objectForKey gives NULL,
    // so its result can be used without a check.
    EXPECT_STREQ(dict->valueForKey(5)->getCString(), "");
}

TEST_F(Containers, DictionaryElementsMayBeRemovedWhileIterating)
{
    CCDictionary* dict = CCDictionary::create();
    for (int i = 0; i < 6; i++)
    {
        dict->setObject(CCInteger::create(i), i);
    }
    CCDictElement* element = NULL;
    // The loop macro remembers the next element before it runs the body, so removing the current
    // one is allowed. The even keys 0, 2 and 4 go, and 1, 3 and 5 stay.
    CCDICT_FOREACH(dict, element)
    {
        if (element->getIntKey() % 2 == 0)
        {
            dict->removeObjectForElememt(element);
        }
    }
    EXPECT_EQ(dict->count(), 3u);
    EXPECT_EQ(dict->objectForKey(2), (CCObject*)NULL);
    EXPECT_NE(dict->objectForKey(3), (CCObject*)NULL);

    dict->removeAllObjects();
    EXPECT_EQ(dict->count(), 0u);
    // An empty dictionary returns NULL and not an empty array, so callers must check before they
    // loop over the keys.
    EXPECT_EQ(dict->allKeys(), (CCArray*)NULL);
}

TEST_F(Containers, DictionaryCopy)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCString::create("v"), "k");
    CCDictionary* copy = CCDictionary::createWithDictionary(dict);
    EXPECT_STREQ(copy->valueForKey("k")->getCString(), "v");
    // The text is equal but the objects differ: the copy has its own string, as with arrays.
    EXPECT_NE(copy->objectForKey("k"), dict->objectForKey("k"));
}

TEST_F(Containers, StringValues)
{
    CCString* s = CCString::createWithFormat("%d-%s", 42, "x");
    EXPECT_STREQ(s->getCString(), "42-x");
    EXPECT_EQ(s->length(), 4u);
    // Reading an integer stops at the decimal point, so the fraction is cut off and not rounded.
    EXPECT_EQ(CCString::create("12.5")->intValue(), 12);
    EXPECT_FLOAT_EQ(CCString::create("12.5")->floatValue(), 12.5f);
    EXPECT_EQ(CCString::create("")->intValue(), 0);
    EXPECT_FALSE(CCString::create("false")->boolValue());
    EXPECT_FALSE(CCString::create("0")->boolValue());
    EXPECT_TRUE(CCString::create("yes")->boolValue());
    EXPECT_TRUE(CCString::create("a")->isEqual(CCString::create("a")));
    // Comparing with an object of another class gives false, whatever the values are.
    EXPECT_FALSE(CCString::create("a")->isEqual(CCInteger::create(1)));
    // The zero byte in the middle ends the C string, so the text reads as "ab" although four bytes
    // were passed in.
    const unsigned char bytes[] = {'a', 'b', 0, 'c'};
    EXPECT_STREQ(CCString::createWithData(bytes, 4)->getCString(), "ab");
}

TEST_F(Containers, SetRetainsEachObjectOnce)
{
    CCSet* set = CCSet::create();
    Tracked* a = new Tracked(&deaths);
    set->addObject(a);
    set->addObject(a);
    EXPECT_EQ(set->count(), 1);
    // One reference from new and one from the set: the second addObject found the object already
    // there and did not retain it again.
    EXPECT_EQ(a->retainCount(), 2u);
    a->release();
    set->removeObject(a);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(set->anyObject(), (CCObject*)NULL);
}

struct PointText
{
    const char* name;
    const char* text;
    bool valid;
    // Expected result, read as x and y or as width and height. Malformed text expects zeros.
    float x, y;
};

const PointText kPointTexts[] = {
    {"whole numbers", "{3,4}", true, 3, 4},
    {"fractions after a space", "{3.000000, 4.500000}", true, 3, 4.5f},
    {"negative numbers", "{-1,-2}", true, -1, -2},
    {"no braces", "3,4", false, 0, 0},
    {"one number", "{3}", false, 0, 0},
    {"three numbers", "{1,2,3}", false, 0, 0},
    {"an unclosed brace", "{{1,2}", false, 0, 0},
    {"nothing", "", false, 0, 0},
};

// Puts quotes around the text so that the empty case is visible in a failure message.
void PrintTo(const PointText& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class PointFromString : public ::testing::TestWithParam<PointText>
{};

// Points and sizes follow the same rules, so one table serves both. Text with the wrong shape
// gives zeros for the whole value: "{1,2,3}" is not read as (1, 2).
TEST_P(PointFromString, ReadsWellFormedTextAndZeroOtherwise)
{
    const PointText& c = GetParam();
    CCPoint p = CCPointFromString(c.text);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.text;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.text;
    CCSize s = CCSizeFromString(c.text);
    EXPECT_FLOAT_EQ(s.width, c.x) << c.text;
    EXPECT_FLOAT_EQ(s.height, c.y) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointFromString, ::testing::ValuesIn(kPointTexts),
                         gctest::NamedAfterItsCase());

TEST(Geometry, RectFromStringAndRectTests)
{
    // The rect spans x from 1 to 31 and y from 2 to 42. Its edges belong to it, so (31, 42) is
    // inside and x = 31.5 is not.
    CCRect r = CCRectFromString("{{1,2},{30,40}}");
    EXPECT_TRUE(r.equals(CCRectMake(1, 2, 30, 40)));
    EXPECT_TRUE(CCRectFromString("{1,2}").equals(CCRectZero));
    EXPECT_TRUE(CCRectFromString(NULL).equals(CCRectZero));
    EXPECT_TRUE(r.containsPoint(ccp(31, 42)));
    EXPECT_FALSE(r.containsPoint(ccp(31.5f, 42)));
    // A rect starting at (30, 41) overlaps the last unit in both directions, while one starting at
    // x = 32 lies beyond the right edge at 31.
    EXPECT_TRUE(r.intersectsRect(CCRectMake(30, 41, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(CCRectMake(32, 0, 5, 5)));
    EXPECT_FLOAT_EQ(r.getMidX(), 16);
    EXPECT_FLOAT_EQ(r.getMaxY(), 42);
}

TEST(Geometry, PointHelpers)
{
    // A zero vector has no direction; it comes back as zero instead of being divided by its
    // length.
    EXPECT_TRUE(ccpNormalize(CCPointZero).equals(CCPointZero));
    EXPECT_NEAR(ccpLength(ccp(3, 4)), 5, 1e-5);
    EXPECT_TRUE(ccpSegmentIntersect(ccp(0, 0), ccp(2, 2), ccp(0, 2), ccp(2, 0)));
    // These segments lie on y = x and y = x + 2. They are parallel and cannot meet, unlike the two
    // diagonals, which cross at (1, 1).
    EXPECT_FALSE(ccpSegmentIntersect(ccp(0, 0), ccp(1, 1), ccp(0, 2), ccp(2, 4)));
    CCPoint hit = ccpIntersectPoint(ccp(0, 0), ccp(2, 2), ccp(0, 2), ccp(2, 0));
    EXPECT_NEAR(hit.x, 1, 1e-5);
    EXPECT_NEAR(hit.y, 1, 1e-5);
}

TEST(Log, WritesOneLineThroughTheLogSink)
{
    gctest::LogCapture log;
    CCLog("value %d%%", 5);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "value 5%");
}

TEST(Log, CutsLongOutputAtTheBuffer)
{
    gctest::LogCapture log;
    std::string longText(20000, 'x');
    CCLog("%s", longText.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    // 16383 is 16384 - 1, which leaves one byte of the buffer for the terminating zero.
    EXPECT_EQ(log.lines()[0].size(), 16383u);
}

TEST(Log, MessageBoxShowsNothing)
{
    gctest::LogCapture log;
    CCMessageBox("text", "title");
    EXPECT_TRUE(log.lines().empty());
}

TEST(Time, FollowsTheSharedClock)
{
    // The fraction .25 is exact in binary, so 250000 microseconds can be compared without a
    // tolerance.
    base::Clock::drive(5000.25);
    cc_timeval a;
    ASSERT_EQ(CCTime::gettimeofdayCocos2d(&a, NULL), 0);
    EXPECT_EQ(a.tv_sec, 5000);
    EXPECT_EQ(a.tv_usec, 250000);
    base::Clock::advance(1.5);
    cc_timeval b;
    CCTime::gettimeofdayCocos2d(&b, NULL);
    // The start comes first and the end second, and the result is in milliseconds: 1.5 s gives
    // 1500.
    EXPECT_DOUBLE_EQ(CCTime::timersubCocos2d(&a, &b), 1500.0);
    EXPECT_EQ(CCTime::gettimeofdayCocos2d(NULL, NULL), -1);
    // The clock is shared by the whole program; left driven, it would stand still for later tests.
    base::Clock::useRealTime();
}

TEST(Geometry, RectAssignmentKeepsTheTargetForANegativeSize)
{
    CCRect r;
    // r starts as the zero rect and must still equal it after an assignment with a negative width,
    // and then after one with a negative height. The last assignment shows that a valid size does
    // get through.
    r = CCRect(1, 2, -5, 10);
    EXPECT_TRUE(r.equals(CCRectZero));
    r = CCRect(1, 2, 5, -10);
    EXPECT_TRUE(r.equals(CCRectZero));
    r = CCRect(1, 2, 5, 10);
    EXPECT_TRUE(r.equals(CCRect(1, 2, 5, 10)));
}

TEST(Geometry, PointFromFormattedString)
{
    // The format yields "{-3.000000, 7.000000}", so the sign, the trailing zeros and the space
    // after the comma must all be accepted.
    CCString* s = CCString::createWithFormat("{%f, %f}", -3.0f, 7.0f);
    CCPoint p = CCPointFromString(s->getCString());
    EXPECT_FLOAT_EQ(p.x, -3);
    EXPECT_FLOAT_EQ(p.y, 7);
    // This test has no fixture to drain the pool, so it does so itself.
    enginetest::drainPool();
}

TEST_F(Containers, DictionaryWithIntegerKeys)
{
    CCDictionary* d = CCDictionary::create();
    // Adds an owned reference to the pool's; the release at the end balances it, and the drain in
    // TearDown lets the dictionary go.
    d->retain();
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    d->setObject(a, 5);
    d->setObject(b, 7);
    // Replaces b under key 7. The same node now sits under both keys, so the count stays 2.
    d->setObject(a, 7);
    EXPECT_EQ(d->count(), 2u);
    EXPECT_EQ(d->objectForKey(7), a);
    CCArray* keys = d->allKeys();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->count(), 2u);
    // Removing an unknown key changes nothing, so the count of 1 comes from removing key 5 alone.
    d->removeObjectForKey(99);
    d->removeObjectForKey(5);
    EXPECT_EQ(d->count(), 1u);
    d->release();
}

// UI and animation descriptions are read whole as text.
TEST_F(Containers, TextFilesAreReadWholeAndMissingOnesGiveNothing)
{
    gctest::ScratchFolder folder("text-files");
    const std::string path = folder.file("contract-text.json");
    // The comment, the line breaks and the three-byte UTF-8 character must come back byte for
    // byte, since nothing is parsed at this point.
    const char text[] = "{ // comment\n \"a\": \"\xe4\xb8\xad\" }\n";
    ASSERT_TRUE(gctest::writeFile(path, text));

    CCString* read = CCString::createWithContentsOfFile(path.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read->getCString()), std::string(text));
    // A missing file gives a null pointer and not an empty string, so callers can tell it from an
    // empty file.
    EXPECT_EQ(CCString::createWithContentsOfFile((path + ".missing").c_str()), nullptr);
}

TEST(Time, ReadsTheDrivenClockInSecondsAndMicroseconds)
{
    base::Clock::drive(1000.25);
    cc_timeval tv;
    CCTime::gettimeofdayCocos2d(&tv, NULL);
    EXPECT_EQ(tv.tv_sec, 1000);
    EXPECT_EQ(tv.tv_usec, 250000);
    base::Clock::useRealTime();
}

} // namespace
