/*
 * Checks the base services the engine rests on: random numbers, the log, reference counting and
 * loading of shared libraries. The random generator and the log are shared by the whole process,
 * so tests seed or clear them first and put changed settings back where later tests would notice.
 * Object lifetimes are followed through a counter that a test type raises in its destructor.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedLibrary.h"

using namespace engine;

namespace {

TEST(RandomNumbers, IntegersCoverBothEndsOnly) {
    Random::seed(7);
    std::map<int, int> seen;
    // Both bounds are included, so -2 to 3 gives six values. With 5,000 draws each is expected
    // about 833 times, so a missing one points to the range and not to chance.
    for (int i = 0; i < 5000; ++i) ++seen[randomInt(-2, 3)];
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 3);
    EXPECT_EQ(randomInt(4, 4), 4);
}

TEST(RandomNumbers, FloatsStayBelowTheUpperBound) {
    Random::seed(7);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        float f = randomFloat(10.f, 25.f);
        low = std::min(low, f);
        high = std::max(high, f);
        float coin = randomMinus1To1();
        // ASSERT leaves the test at the first bad draw instead of reporting thousands of them.
        ASSERT_GE(coin, -1.f);
        ASSERT_LT(coin, 1.f);
    }
    EXPECT_GE(low, 10.f);
    EXPECT_LT(high, 25.f);
    // The outer 0.1 of a range 15 wide should receive about 133 of the 20,000 draws, so both ends
    // must be approached while 25 itself is never returned.
    EXPECT_GT(high, 24.9f);
    EXPECT_LT(low, 10.1f);
}

TEST(RandomNumbers, ASeedRepeatsAndASourceForcesValues) {
    Random::seed(42);
    int a = randomInt(0, 1000);
    float b = randomFloat(0, 1);
    Random::seed(42);
    EXPECT_EQ(randomInt(0, 1000), a);
    EXPECT_EQ(randomFloat(0, 1), b);

    // The source sees the caller's bounds and its answer is used as it is: 89 where high is 100,
    // otherwise the low bound.
    Random::setIntSource([](int low, int high) { return high == 100 ? 89 : low; });
    EXPECT_EQ(randomInt(1, 100), 89);
    EXPECT_EQ(randomInt(5, 9), 5);
    Random::setFloatSource([](float, float) { return 0.25f; });
    EXPECT_EQ(randomFloat(0, 15), 0.25f);
    EXPECT_EQ(randomMinus1To1(), 0.25f);
    // Sources stay in place until cleared and would force values in later tests. The same seed
    // giving a again shows that the real generator is back.
    Random::clearSources();
    Random::seed(42);
    EXPECT_EQ(randomInt(0, 1000), a);
}

TEST(DebugLog, CapturesLinesEvenWhenSilent) {
    Log::setSilent(true);
    Log::clearCaptured();
    Log::startCapture();
    log("WRONG PRODUCT");
    // The line break at the end is not kept in the captured line.
    log("ORDER FAILED :(\n");
    log("%s %d", "coins", 42);
    Log::stopCapture();
    log("not kept");
    EXPECT_EQ(Log::capturedLines(), (std::vector<std::string>{"WRONG PRODUCT", "ORDER FAILED :(", "coins 42"}));
    EXPECT_TRUE(Log::captured("ORDER FAILED :("));
    EXPECT_FALSE(Log::captured("not kept"));
    // Long enough to show that formatting does not cut a line at a short fixed buffer.
    std::string longLine(2000, 'x');
    Log::startCapture();
    log("%s", longLine.c_str());
    EXPECT_EQ(Log::capturedLines().back(), longLine);
    Log::stopCapture();
    Log::clearCaptured();
}

TEST(DebugLog, DebugLinesReachStderrOnlyWhenVerboseWarningsAlways) {
    const bool wasSilent = Log::isSilent();
    // Silent mode would keep the lines off stderr, so it is switched off here and restored at the
    // end.
    Log::setSilent(false);
    struct Case {
        bool verbose;
        const char* printed;
    };
    const Case cases[] = {
        {false, "puddlemoor: warning: low 1\npuddlemoor: error: broken 2\n"},
        {true, "puddlemoor: debug: plain 0\npuddlemoor: warning: low 1\npuddlemoor: error: broken 2\n"},
    };
    for (const Case& c : cases) {
        Log::setVerbose(c.verbose);
        // Each pass compares the complete list of lines, so those of the pass before must go.
        Log::clearCaptured();
        Log::startCapture();
        ::testing::internal::CaptureStderr();
        log("plain %d", 0);
        logWarning("low %d", 1);
        logError("broken %d", 2);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.printed) << c.verbose;
        Log::stopCapture();
        // Captured as written, whatever is printed.
        EXPECT_EQ(Log::capturedLines(), (std::vector<std::string>{"plain 0", "low 1", "broken 2"}));
    }
    Log::setVerbose(false);
    Log::setSilent(wasSilent);
    Log::clearCaptured();
}

// Worker threads log while the main thread reads, clears and toggles the
// capture: no line is torn and none goes missing while capturing (ASan sees
// a vector read while another thread grows it).
TEST(DebugLog, WorkerThreadsLogWhileTheMainThreadReads) {
    const bool wasSilent = Log::isSilent();
    Log::setSilent(true);
    Log::clearCaptured();
    Log::startCapture();
    // Four workers with 500 lines each must leave exactly 2,000 captured lines.
    constexpr int kThreads = 4, kLines = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) logWarning("worker %d line %d", t, i);
        });
    for (int i = 0; i < 200; ++i) {
        // Searching backwards from position 0 can only match at the start, so this tests that each
        // line begins with the prefix.
        for (const std::string& line : Log::capturedLines()) ASSERT_EQ(line.rfind("worker ", 0), 0u) << line;
        Log::setVerbose(i % 2 == 0);
    }
    // The count is final only after every worker has finished.
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(Log::capturedLines().size(), size_t(kThreads * kLines));
    EXPECT_TRUE(Log::captured("worker 3 line 499"));
    Log::stopCapture();
    Log::clearCaptured();
    Log::setVerbose(false);
    Log::setSilent(wasSilent);
}

TEST(ReferenceCounting, RetainedListsHoldTheirItems) {
    // Raises the shared counter when destroyed, so a test can tell the moment the last reference
    // goes.
    struct Counted : Ref {
        int* deaths;
        explicit Counted(int* d) : deaths(d) {}
        ~Counted() override { ++*deaths; }
    };
    int deaths = 0;
    auto* a = new Counted(&deaths);
    auto* b = new Counted(&deaths);
    {
        RefVector<Counted> list;
        list.pushBack(a);
        list.pushBack(b);
        // The creator's references are given up, which leaves the list as sole owner.
        a->release();
        b->release();
        EXPECT_EQ(deaths, 0);
        // A copied list takes references of its own. Erasing a from the first list leaves it alive
        // through the copy, and clearing the copy then destroys a but not b, which the first list
        // still holds until the block ends.
        RefVector<Counted> copy = list;
        list.eraseObject(a);
        EXPECT_EQ(deaths, 0);
        copy.clear();
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 2);
    {
        // An index past the end is said and changes nothing.
        RefVector<Counted> list;
        auto* d = new Counted(&deaths);
        list.pushBack(d);
        d->release();
        Log::clearCaptured();
        Log::startCapture();
        list.erase(1);
        // The largest index there is: adding 1 to it would wrap round to 0, so a bounds check
        // written that way would let it through.
        list.erase(size_t(-1));
        Log::stopCapture();
        EXPECT_EQ(list.size(), 1u);
        EXPECT_TRUE(Log::captured("RefVector::erase: index 1 past the end (1 items)"));
        list.erase(0);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(deaths, 3);
        Log::clearCaptured();
    }
    auto* c = new Counted(&deaths);
    // The creator's reference passes to the pool. Draining the pool releases that one, and the
    // object lives on through held until reset.
    c->autorelease();
    RefPtr<Counted> held(c);
    AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, 3);
    held.reset();
    EXPECT_EQ(deaths, 4);
}

}  // namespace

TEST(SharedLibraries, AFunctionIsFoundByNameAndWhatIsMissingIsSaid) {
    SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.isOpen());
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(maths.find(cosine, "cos"));
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(maths.getError().empty());
    // A failed lookup also sets the pointer to null, so the address found earlier cannot be called
    // by mistake.
    EXPECT_FALSE(maths.find(cosine, "no_such_function"));
    EXPECT_EQ(cosine, nullptr);
    EXPECT_NE(maths.getError().find("no_such_function"), std::string::npos);

    SharedLibrary missing("libno-such-library.so.1");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_NE(missing.getError().find("libno-such-library.so.1"), std::string::npos);
    // Looking up a name in a library that did not open simply fails.
    EXPECT_FALSE(missing.find(cosine, "cos"));
}
