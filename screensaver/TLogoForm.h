#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

// The preview: the logo over the whole of a window another program gives us. Polls that
// window every half second and closes when it is gone.
class TLogoForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int PollMs = 500;
    explicit TLogoForm(quint64 previewWindow, QWidget* parent = nullptr);
    // False when the preview window does not exist.
    bool Start();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Poll();

    quint64 FPreviewWindow;
    QImage FLogo;
    QTimer* FPoll;
};
