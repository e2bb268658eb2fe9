#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <thread>
#include <vector>

#include "CCGeometry.h"
#include "CCObject.h"

USING_NS_CC;

// The texture loader makes images on its own thread while the main thread makes nodes: every
// object still gets an id of its own.
TEST(ObjectIds, ObjectsMadeOnSeveralThreadsAtOnceGetDistinctIds)
{
    const int kThreads = 4;
    const int kObjectsPerThread = 100000;
    std::vector<std::vector<unsigned int>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++)
    {
        threads.emplace_back([&ids, t] {
            ids[t].reserve(kObjectsPerThread);
            for (int i = 0; i < kObjectsPerThread; i++)
            {
                CCObject object;
                ids[t].push_back(object.m_uID);
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::vector<unsigned int> all;
    for (const std::vector<unsigned int>& some : ids)
    {
        all.insert(all.end(), some.begin(), some.end());
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "two objects share an id";
}

// Points, sizes and rectangles take their id when first asked (a script sees them): then it is
// one of their own, and it stays.
TEST(ObjectIds, ValuesTakeAnIdOfTheirOwnWhenFirstAsked)
{
    CCObject object;
    CCPoint point(1, 2);
    CCSize size(3, 4);
    CCRect rect(1, 2, 3, 4);
    CCPoint copied(point);
    const unsigned int ids[] = {object.uniqueID(), point.uniqueID(), size.uniqueID(),
                                rect.uniqueID(), copied.uniqueID()};
    EXPECT_EQ(ids[0], object.m_uID) << "an object has its id from the start";
    std::vector<unsigned int> sorted(std::begin(ids), std::end(ids));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(sorted.front(), 0u);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(point.uniqueID(), ids[1]);
    EXPECT_EQ(point.m_uID, ids[1]);
}
