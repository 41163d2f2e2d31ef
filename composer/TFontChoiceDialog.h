#pragma once

#include "balloons/TBalloonFont.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

// The font choice of a balloon: a face, a style and a colour. There is no size: the text
// fitting chooses it.
class TFontChoiceDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFontChoiceDialog(QWidget* parent = nullptr);

    void SetBalloonFont(const TBalloonFont& font);
    // The choice; the name stays as given when the face was not changed, so a font known
    // under another name here keeps its own.
    TBalloonFont BalloonFont() const;

    QFontComboBox* cbFace;
    QCheckBox* cbBold;
    QCheckBox* cbItalic;
    QCheckBox* cbUnderline;
    QCheckBox* cbStrikeOut;
    QComboBox* cbColor;

private:
    void UpdateSample();
    QColor ChosenColor() const;

    TBalloonFont FGiven;
    QString FGivenFace;
    QLabel* lbSample;
};
