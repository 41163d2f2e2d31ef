#pragma once

#include <QDialog>

class QPushButton;
class TSizeBoxes;

// "Change photosize..." for a size only (a phone's screen): width and height with the
// proportion rule, 32 to 2400 pixels each; no file is touched.
class TFResizePhoto : public QDialog {
    Q_OBJECT

public:
    explicit TFResizePhoto(QWidget* parent = nullptr);

    // The caller's upper bound of each box.
    void SetMaximum(int width, int height);
    // Starts from width x height (the starting proportions); true for OK.
    bool Execute(int width, int height);
    int ResultWidth() const;
    int ResultHeight() const;

    TSizeBoxes* Size;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    // The range check of OK; true when the values may be used.
    virtual bool Accepted();
};
