/*
 * Exercises the progress dialog the way a long-running loop uses it: Start, then Step for each
 * unit of work, with Cancelled polled in between. Such a loop does not return to the event loop,
 * so clicks and timers get in through Step, and the tests count steps to see when. The wait cursor
 * is application-wide state, so it is also checked after the dialog is gone.
 */
#include "common/TProgressDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
bool WaitCursorShown() {
    return QApplication::overrideCursor() &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
} // namespace

TEST(ProgressDialog, CancelClickedDuringTheLoopIsSeenByTheCaller) {
    TProgressDialog dialog;
    dialog.ShowCancel(true);
    dialog.SetMax(10);
    dialog.Start();
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    ASSERT_TRUE(cancel->isVisible());
    // The click waits in the event queue, as a real one would, until a Step lets it in.
    QMetaObject::invokeMethod(
        cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); }, Qt::QueuedConnection);
    // The bound of 10 ends the loop even if the click is never delivered. Step 1 leaves the queue
    // alone, step 2 delivers the click, and the loop stops with steps at 2.
    int steps = 0;
    while (!dialog.Cancelled() && steps < 10) {
        dialog.Step();
        ++steps;
    }
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(steps, 2) << "pending input runs on every second step";
    EXPECT_EQ(dialog.Position(), 2);
    dialog.SetCancelled(false);
    EXPECT_FALSE(dialog.Cancelled());
}

TEST(ProgressDialog, OnlyEverySecondStepLetsPendingEventsRun) {
    TProgressDialog dialog;
    dialog.Start();
    int ran = 0;
    QTimer::singleShot(0, &dialog, [&] { ++ran; });
    dialog.Step();
    EXPECT_EQ(ran, 0);
    dialog.Step();
    EXPECT_EQ(ran, 1);
}

TEST(ProgressDialog, CancelButtonDecidesHeightAndCursor) {
    {
        TProgressDialog dialog; // Cancel hidden at creation
        EXPECT_EQ(dialog.height(), 112);
        EXPECT_TRUE(WaitCursorShown());
        EXPECT_FALSE(dialog.Cancelled());
        dialog.ShowCancel(true);
        EXPECT_EQ(dialog.height(), 132);
        EXPECT_FALSE(WaitCursorShown());
        dialog.ShowCancel(false);
        // Qt keeps override cursors on a stack, so a repeated hide must not push a second one, or
        // the null check after destruction would fail.
        dialog.ShowCancel(false);
        EXPECT_TRUE(WaitCursorShown());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "destruction restores the cursor";
}

TEST(ProgressDialog, StartResetsTheGauge) {
    TProgressDialog dialog;
    dialog.SetText(QStringLiteral("Saving..."));
    dialog.SetMax(3);
    dialog.Start();
    for (int i = 0; i < 3; ++i)
        dialog.Step();
    EXPECT_EQ(dialog.Position(), 3);
    dialog.Start();
    EXPECT_EQ(dialog.Position(), 0);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape must not hide the loop's only Cancel";
}
