#pragma once

#include <QDialog>
#include <QImage>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TFittedPicture;

// What the black-and-white and the transparency options share: a live preview of the
// picture over a check box and a tolerance (0 to 255) set in a number box or with a slider,
// each following the other. The preview is worked out on a reduced copy, so that the slider
// answers at once even for a camera photo.
class TPictureEffectDialog : public QDialog {
    Q_OBJECT

public:
    // A copy of the picture is kept for the preview until the dialog goes.
    void SetPicture(const QImage& picture);
    int Tolerance() const { return FTolerance; }
    // As typing it in the number box would.
    void SetTolerance(int tolerance);
    bool Checked() const;
    // True for OK.
    bool Execute();
    // What the preview shows now (the reduced copy, with the effect when checked).
    const QImage& ShownPreview() const;

    TFittedPicture* imPreview;
    QCheckBox* cbEffect;
    QLabel* lblTolerance;
    QLabel* lblToleranceSlider;
    QLineEdit* edtTolerance;
    QSlider* tbTolerance;
    QPushButton* btnHelp;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    TPictureEffectDialog(const QString& caption, const QString& checkCaption,
                         const QString& helpTopic, QWidget* parent);

    // Shows the preview for the values of now.
    virtual void UpdatePreview() = 0;
    // Before the dialog shows.
    virtual void BeforeExecute() {}
    const QImage& Source() const { return FSource; }
    // At most the preview's size, nearest pixels only (no new colours), with the source's
    // bottom-left pixel kept (the key colour of a transparent picture).
    const QImage& Reduced() const { return FReduced; }
    // Room beside the tolerance controls for what a dialog adds.
    QHBoxLayout* ExtraRow() const { return FExtraRow; }

private:
    void edtToleranceChange(const QString& text);
    void tbToleranceChange(int value);

    QImage FSource;
    QImage FReduced;
    int FTolerance = 0;
    QString FHelpTopic;
    QHBoxLayout* FExtraRow;
};
