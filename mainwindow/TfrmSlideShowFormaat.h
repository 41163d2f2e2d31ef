/*
 * Declares a modal dialog for the slide size: run Execute, and when it returns true read
 * ChangeSize and then the two numbers. The private slots keep the controls consistent while it is
 * open.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// "Determine slide size": keep every photo's size, or shrink each to a maximum size.
class TfrmSlideShowFormaat : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSlideShowFormaat(QWidget* parent = nullptr);

    bool Execute();
    bool ChangeSize() const;
    int SlideWidth() const;
    int SlideHeight() const;

    // The widgets behind these accessors belong to the dialog and must not be used after it is
    // gone.
    QRadioButton* ChangeSizeChoice() const { return rbChangeSize; }
    QSpinBox* WidthBox() const { return edtWidth; }
    QSpinBox* HeightBox() const { return edtHeight; }
    QCheckBox* KeepProportionBox() const { return cbKeepScale; }
    QGroupBox* MaximumSizeGroup() const { return gbMaxSize; }
    QLabel* NoteLabel() const { return lblNote; }

private slots:
    void rbChoiceClick();
    void edtWidthChange();
    void edtHeightChange();

private:
    QRadioButton* rbKeepSize;
    QRadioButton* rbChangeSize;
    QGroupBox* gbMaxSize;
    QSpinBox* edtWidth;
    QSpinBox* edtHeight;
    QCheckBox* cbKeepScale;
    QLabel* lblNote;
    // True while one size handler sets the other box, so the nested signal is ignored.
    bool FUpdating = false;
};
