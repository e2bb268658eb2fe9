#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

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
