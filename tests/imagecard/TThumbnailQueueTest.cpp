#include "imagecard/TThumbnailQueue.h"

#include "CardTestFiles.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using TStatus = TThumbnailResult::TStatus;

class ThumbnailQueue : public testing::Test {
protected:
    void SetUp() override {
        // Large pictures first, so that later requests tend to finish before earlier ones.
        for (int i = 0; i < 16; ++i) {
            const int width = i < 4 ? 2400 : 700 + 10 * i;
            FFiles << CardTestFiles::Jpeg(FFolder,
                                          QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                                          width, width * 3 / 4, static_cast<unsigned>(i));
        }
        FFiles.insert(5, CardTestFiles::Garbage(FFolder, "broken.jpg"));
        FFiles.insert(9, FFolder.File("missing.jpg"));
    }

    void RequestAll(TThumbnailQueue& queue) {
        for (const QString& file : FFiles)
            queue.Request(file, [this](const TThumbnailResult& result) { FGot << result; });
    }

    // Runs the event loop until the queue reports it has handed out everything.
    static bool RunUntilDrained(TThumbnailQueue& queue) {
        if (queue.Idle())
            return true;
        QEventLoop loop;
        QObject::connect(&queue, &TThumbnailQueue::Drained, &loop, &QEventLoop::quit);
        // A guard against a hang, not a wait: the loop normally ends long before.
        QTimer::singleShot(60'000, &loop, [&loop] { loop.exit(1); });
        return loop.exec() == 0;
    }

    TTempFolder FFolder;
    QStringList FFiles;
    QList<TThumbnailResult> FGot;
};

TEST_F(ThumbnailQueue, HandsOutResultsInRequestOrderThroughEventLoop) {
    TThumbnailQueue queue(4);
    EXPECT_EQ(queue.Workers(), 4);
    RequestAll(queue);
    ASSERT_TRUE(RunUntilDrained(queue));
    ASSERT_EQ(FGot.size(), FFiles.size());
    for (int i = 0; i < FFiles.size(); ++i)
        EXPECT_EQ(FGot[i].Path, FFiles[i]) << i;
    // Broken and missing files are known as such in their place.
    EXPECT_EQ(FGot[5].Status, TStatus::Failed);
    EXPECT_EQ(FGot[9].Status, TStatus::Failed);
    EXPECT_EQ(FGot[0].Status, TStatus::Loaded);
    EXPECT_EQ(FGot[0].Image.size(), QSize(300, 225));
    EXPECT_TRUE(queue.Idle());
}

TEST_F(ThumbnailQueue, DeliveryStopsWhenBudgetIsSpent) {
    TThumbnailQueue queue(2);
    qint64 now = 1000;
    queue.SetClock([&now] { return now; });
    queue.SetDeliveryBudget(25);
    for (const QString& file : FFiles)
        queue.Request(file, [&](const TThumbnailResult& result) {
            FGot << result;
            now += 10; // every card takes 10 ms to take its picture
        });
    queue.WaitDecoded();

    // 0, 10 and 20 ms are inside the budget, at 30 ms the round ends.
    EXPECT_EQ(queue.DeliverReady(), 3);
    EXPECT_EQ(queue.Waiting(), FFiles.size() - 3);
    // A slow receiver still gets one result per round, so delivery always progresses.
    queue.SetDeliveryBudget(0);
    EXPECT_EQ(queue.DeliverReady(), 1);
    // The rest follows in rounds posted to the event loop.
    queue.SetDeliveryBudget(25);
    ASSERT_TRUE(RunUntilDrained(queue));
    ASSERT_EQ(FGot.size(), FFiles.size());
    for (int i = 0; i < FFiles.size(); ++i)
        EXPECT_EQ(FGot[i].Path, FFiles[i]);
}

TEST_F(ThumbnailQueue, CancellingOneClientLeavesTheOthersWork) {
    TThumbnailQueue queue(3);
    const TThumbnailQueue::TClientId grid = queue.NewClient();
    const TThumbnailQueue::TClientId other = queue.NewClient();
    QStringList gridGot;
    for (const QString& file : FFiles)
        queue.Request(grid, {file}, [&](const TThumbnailResult& r) { gridGot << r.Path; });
    for (int i : {0, 6, 7})
        queue.Request(other, {FFiles[i]}, [this](const TThumbnailResult& r) { FGot << r; });
    queue.Cancel(grid);
    EXPECT_EQ(queue.Waiting(grid), 0);
    EXPECT_EQ(queue.Waiting(other), 3);
    ASSERT_TRUE(RunUntilDrained(queue));
    EXPECT_TRUE(gridGot.isEmpty());
    ASSERT_EQ(FGot.size(), 3);
    EXPECT_EQ(FGot[2].Path, FFiles[7]);

    // A cancelled client keeps working; an ended one takes no more requests.
    queue.Request(grid, {FFiles[3]}, [&](const TThumbnailResult& r) { gridGot << r.Path; });
    ASSERT_TRUE(RunUntilDrained(queue));
    EXPECT_EQ(gridGot, QStringList({FFiles[3]}));
    queue.EndClient(grid);
    queue.Request(grid, {FFiles[4]}, [&](const TThumbnailResult& r) { gridGot << r.Path; });
    EXPECT_EQ(queue.Waiting(), 0);
}

TEST_F(ThumbnailQueue, UrgentRequestsAndTheNewestClientAreDecodedFirst) {
    TThumbnailQueue queue(1);
    const TThumbnailQueue::TClientId older = queue.NewClient();
    const TThumbnailQueue::TClientId newer = queue.NewClient();
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    QStringList order;
    // The worker is held at its first picture until everything else is queued.
    queue.SetDecodeObserver([&](const TThumbnailRequest& request) {
        std::unique_lock lock(mutex);
        order << QFileInfo(request.Path).fileName();
        released.wait(lock, [&] { return go; });
    });
    queue.Request(older, {FFiles[0]}, {});
    while (true) { // until the worker holds it
        std::lock_guard lock(mutex);
        if (!order.isEmpty())
            break;
    }
    queue.Request(older, {FFiles[1]}, {});
    queue.Request(older, {FFiles[2]}, {});
    queue.Request(newer, {FFiles[3]}, {});
    queue.Request(older, {FFiles[4], 0, true}, {});
    {
        std::lock_guard lock(mutex);
        go = true;
    }
    released.notify_all();
    queue.WaitDecoded();
    // The urgent one first, then the newer client's, then the older client's in its order.
    EXPECT_EQ(order, QStringList({"p00.jpg", "p04.jpg", "p03.jpg", "p01.jpg", "p02.jpg"}));
}

TEST_F(ThumbnailQueue, ManyRequestsAtOnceComeBackInOrderAndUrgentOnesAreDecodedFirst) {
    TThumbnailQueue queue(1);
    const TThumbnailQueue::TClientId client = queue.NewClient();
    const TThumbnailQueue::TClientId ended = queue.NewClient();
    queue.EndClient(ended);
    QStringList decoded;
    queue.SetDecodeObserver(
        [&](const TThumbnailRequest& request) { decoded << QFileInfo(request.Path).fileName(); });
    QList<TThumbnailRequest> requests;
    for (int i = 0; i < 6; ++i)
        requests.append(TThumbnailRequest{FFiles[i], 100, i >= 4});
    const auto keep = [this](const TThumbnailResult& result) { FGot << result; };
    queue.RequestAll(ended, requests, keep); // dropped: its client is gone
    queue.RequestAll(client, requests, keep);
    ASSERT_TRUE(RunUntilDrained(queue));
    ASSERT_EQ(FGot.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(FGot[i].Path, FFiles[i]) << i;
        EXPECT_LE(qMax(FGot[i].Image.width(), FGot[i].Image.height()), 100) << i;
    }
    // The one worker took the urgent two (the first screen) before the rest.
    ASSERT_EQ(decoded.size(), 6);
    EXPECT_EQ(decoded.mid(0, 2), QStringList({"p04.jpg", "broken.jpg"}));
}

TEST_F(ThumbnailQueue, ReceiverMayRequestMoreWhileBeingServed) {
    TThumbnailQueue queue(2);
    queue.Request(FFiles[0], [&](const TThumbnailResult& result) {
        FGot << result;
        queue.Request(FFiles[1], [this](const TThumbnailResult& r) { FGot << r; });
    });
    ASSERT_TRUE(RunUntilDrained(queue));
    ASSERT_TRUE(RunUntilDrained(queue));
    ASSERT_EQ(FGot.size(), 2);
    EXPECT_EQ(FGot[1].Path, FFiles[1]);
}

TEST_F(ThumbnailQueue, DestroyedWithWorkPendingEndsCleanly) {
    {
        TThumbnailQueue queue(4);
        RequestAll(queue);
    }
    QCoreApplication::processEvents(); // no posted round may reach the dead queue
    EXPECT_TRUE(FGot.isEmpty());
}

} // namespace
