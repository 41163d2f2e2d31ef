#pragma once

#include "TProportion.h"

#include <QSize>
#include <QWidget>

class QCheckBox;
class QLineEdit;

// "Desired size:": a width and a height in pixels and "Keep original proportion". While the
// check box is on and both boxes hold whole numbers, a change of one sets the other from the
// starting proportions (cut to whole pixels); a box left empty shows "0".
class TSizeBoxes : public QWidget {
    Q_OBJECT

public:
    explicit TSizeBoxes(QWidget* parent = nullptr);

    // The starting proportions and the values shown.
    void SetStart(int width, int height);
    // Upper bound of each box (values above are refused while typing).
    void SetMaximum(int width, int height);
    int WidthValue() const;
    int HeightValue() const;
    bool KeepProportion() const;
    // Boxes and check box enabled (the "Scale" dialog switches them with its mode).
    void SetBoxesEnabled(bool enabled);

    QLineEdit* edtWidth;
    QLineEdit* edtHeight;
    QCheckBox* cbKeepScale;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WidthChanged(const QString& text);
    void HeightChanged(const QString& text);

    TProportion FProportion{0, 0};
    QSize FMaximum{99999, 99999};
    bool FFollowing = false;
};
