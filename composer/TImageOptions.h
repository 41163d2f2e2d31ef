#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TSizeBoxes;

// "Scale": the size of a picture object, either typed in ("Change size") or taken from the
// picture ("Scale photo": its original size and/or its proportions).
class TImageOptions : public QDialog {
    Q_OBJECT

public:
    explicit TImageOptions(QWidget* parent = nullptr);

    // The object's size of now; the starting proportions when both are not zero.
    void SetSize(int width, int height);
    // Starts in "Change size"; true for OK.
    bool Execute();
    bool ChangeSize() const;
    int ResultWidth() const;
    int ResultHeight() const;
    bool ScaleChecked() const;
    bool OriginalSizeChecked() const;

    QRadioButton* rbChangeSize;
    QRadioButton* rbScalePhoto;
    TSizeBoxes* Size;
    QCheckBox* cbScale;
    QCheckBox* cbOriginalSize;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void ModeChange();
};
