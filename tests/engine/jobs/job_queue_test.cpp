/*
 * Checks JobQueue through the handles that Schedule returns: results and exceptions reach whoever
 * waits, and a shutdown cancels what has not started.
 */
#include "engine/jobs/job_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/error.h"

namespace engine::jobs {
namespace {

TEST(JobQueue, RunsEveryJobAndReportsFailuresToTheWaiter) {
    // With 0 workers there is no worker thread to take the jobs, yet the waits must still return
    // with the work done.
    for (unsigned workers : {0u, 1u, 4u}) {
        SCOPED_TRACE(workers);
        JobQueue queue(workers);
        std::vector<int> out(500, 0);
        std::vector<JobHandle> handles;
        // Each job writes its own element, so no lock is needed; out is read only after WaitAll.
        for (int i = 0; i < 500; ++i) handles.push_back(queue.Schedule([&out, i] { out[i] = i * i; }));
        JobHandle bad = queue.Schedule([] { throw std::runtime_error("boom"); });
        WaitAll(handles);
        for (int i = 0; i < 500; ++i) ASSERT_EQ(out[i], i * i);
        EXPECT_THROW(bad.Wait(), std::runtime_error);
        EXPECT_TRUE(bad.done());
        // The failed handle now sits before the last job, and throws again on a second wait.
        handles.push_back(bad);
        handles.push_back(queue.Schedule([] {}));
        EXPECT_THROW(WaitAll(handles), std::runtime_error);
        EXPECT_TRUE(handles.back().done()) << "WaitAll waits for the jobs after a failure too";
    }
}

TEST(JobQueue, ShutdownDropsQueuedJobsAndWaitsForTheRunningOne) {
    JobQueue queue(1);
    std::mutex m;
    std::condition_variable cv;
    bool started = false, release = false;
    std::atomic<int> ran{0};
    JobHandle first = queue.Schedule([&] {
        std::unique_lock lock(m);
        started = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        ++ran;
    });
    std::vector<JobHandle> queued;
    for (int i = 0; i < 10; ++i) queued.push_back(queue.Schedule([&] { ++ran; }));
    {
        // Without this wait the shutdown could come before the first job starts and drop it too.
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return started; });
    }
    // Runs on its own thread because Shutdown waits for the first job, which stays blocked until
    // this thread sets release.
    std::thread stopper([&] { queue.Shutdown(); });
    // The queued jobs are cancelled without running while the first still holds the only worker.
    for (JobHandle& h : queued) h.Wait();
    for (JobHandle& h : queued) EXPECT_TRUE(h.cancelled());
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    stopper.join();
    EXPECT_TRUE(first.done());
    EXPECT_FALSE(first.cancelled());
    EXPECT_EQ(ran.load(), 1);
    EXPECT_THROW(queue.Schedule([] {}), UsageError);
}

}  // namespace
}  // namespace engine::jobs
