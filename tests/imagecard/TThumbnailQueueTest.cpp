#include "imagecard/TThumbnailQueue.h"

#include "CardTestFiles.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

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

TEST_F(ThumbnailQueue, CancelForgetsEverythingNotHandedOut) {
    TThumbnailQueue queue(3);
    RequestAll(queue);
    queue.Cancel();
    EXPECT_EQ(queue.Waiting(), 0);
    queue.WaitDecoded();
    QCoreApplication::processEvents();
    EXPECT_EQ(queue.DeliverReady(), 0);
    EXPECT_TRUE(FGot.isEmpty());

    // The queue keeps working after a cancel.
    queue.Request(FFiles[3], [this](const TThumbnailResult& result) { FGot << result; });
    ASSERT_TRUE(RunUntilDrained(queue));
    ASSERT_EQ(FGot.size(), 1);
    EXPECT_EQ(FGot[0].Path, FFiles[3]);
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
