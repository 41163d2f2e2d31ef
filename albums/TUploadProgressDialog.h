#pragma once

#include <QDialog>
#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;

// Progress of the wallpaper upload, which runs on a worker thread: the window stays
// responsive, and Cancel asks the worker to stop. The dialog closes itself when the worker
// reports the end (Finish), never before, so the worker always outlives no one.
class TUploadProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit TUploadProgressDialog(QWidget* parent = nullptr);

    // Thread-safe: both post to the dialog's thread.
    void ReportProgress(qint64 sent, qint64 total);
    void ReportFinished();

    // Read by the worker.
    bool CancelRequested() const { return FCancelRequested.load(); }
    void RequestCancel();

    static constexpr const char* UploadingText = "Uploading your wallpaper...";
    static constexpr const char* CancellingText = "Cancelling the upload...";

protected:
    void reject() override;

private:
    QLabel* lblText;
    QProgressBar* pbProgress;
    QPushButton* btnCancel;
    std::atomic<bool> FCancelRequested{false};
    bool FFinished = false;
};
