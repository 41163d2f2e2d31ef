#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QPushButton;
class TPreviewArea;

// One picture, first at its own size; "Full screen preview" fits it to the window (there is
// no way back). Callers may switch fit on before Execute.
class TFPicturePreview : public QDialog {
    Q_OBJECT

public:
    explicit TFPicturePreview(QWidget* parent = nullptr);

    bool Fit() const;
    void SetFit(bool fit);

    // Shows the file (or a picture held in memory) without running modally.
    void Open(const QString& path);
    void OpenPicture(const QImage& picture);
    // Opens maximized and runs modally.
    void Execute(const QString& path);
    void ExecutePicture(const QImage& picture);

    TPreviewArea& Area() const { return *FArea; }

    QPushButton* btnBack = nullptr;
    QPushButton* btnFullScreen = nullptr;
    QPushButton* btnHelp = nullptr;

private:
    void BuildForm();
    void RunMaximized();
    void UpdateFullScreenButton();
    void ShowLoadError(const QString& message);

    TPreviewArea* FArea = nullptr;
};
