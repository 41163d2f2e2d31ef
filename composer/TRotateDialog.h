#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

// "Swap and rotate": mirror left-right or upside down, or turn by 90, 180 or 270 degrees.
// The result code: 1 "Horizontal", 2 "Vertical", 3 "90 ", 4 "180", 5 "270".
class TRotateDialog : public QDialog {
    Q_OBJECT

public:
    explicit TRotateDialog(QWidget* parent = nullptr);

    // True for OK.
    bool Execute();
    int ResultCode() const;
    // Text objects cannot be mirrored: the swap choice is disabled and rotation chosen.
    void SetSwapAllowed(bool allowed);

    QRadioButton* rbSwap;
    QRadioButton* rbRotate;
    QRadioButton* rbHorizontal;
    QRadioButton* rbVertical;
    QRadioButton* rb90;
    QRadioButton* rb180;
    QRadioButton* rb270;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    // Sub-choices only under the chosen main choice.
    void ApplyChoiceRule();

    bool FSwapAllowed = true;
};
