#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Progress of a long loop on the GUI thread, shown without blocking. Every second Step()
// lets pending input run, which is what makes Cancel clickable; callers read and clear
// Cancelled().
class TProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit TProgressDialog(QWidget* parent = nullptr);
    ~TProgressDialog() override;

    void SetText(const QString& text);
    void SetMax(int max);
    // Cancel shown: height 132 and the normal cursor; hidden: height 112 and the hourglass.
    void ShowCancel(bool visible);
    void Start();
    void Step();

    bool Cancelled() const { return FCancelled; }
    void SetCancelled(bool cancelled) { FCancelled = cancelled; }
    int Position() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void btnCancelClick();

private:
    void SetWaitCursor(bool wait);

    QLabel* lblText;
    QProgressBar* pbProgress;
    QPushButton* btnCancel;
    bool FCancelled = false;
    int FStepCount = 0;
    bool FWaitCursor = false;
};
