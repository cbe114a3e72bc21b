/*
 * Checks from a second thread that a mutex locked twice by its owner stays closed to others, and
 * opens once both locks are released.
 */
#include "platform/oxucore/recursive_mutex.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

using oxucore::threads::RecursiveMutex;

TEST(RecursiveMutexConcurrencyTest, OwnerRelocksWhileOthersAreKeptOut) {
    RecursiveMutex mutex;
    EXPECT_EQ(mutex.Name(), "");
    std::unique_lock outer(mutex);
    {
        std::lock_guard inner(mutex);
        bool otherGotIn = true;
        // A try_lock on the owning thread would succeed, so another thread must ask; join makes
        // its answer readable.
        std::thread other([&] {
            otherGotIn = mutex.try_lock();
            if (otherGotIn) mutex.unlock();
        });
        other.join();
        EXPECT_FALSE(otherGotIn);
    }
    outer.unlock();
    bool otherGotIn = false;
    std::thread other([&] {
        otherGotIn = mutex.try_lock();
        if (otherGotIn) mutex.unlock();
    });
    other.join();
    EXPECT_TRUE(otherGotIn);
}

}  // namespace
