#pragma once

#include <QFrame>
#include <QStringList>

class TButtonPanel;
class TClientImageCard;

// A panel that shows one picture of an ordered list of files at a time through the player's
// image card, with "<" and ">" buttons at its sides (shown only when ButtonVisible).
class TClientImageScroller : public QFrame {
    Q_OBJECT

public:
    explicit TClientImageScroller(QWidget* parent = nullptr);

    const QStringList& Filenames() const { return *FFilenames; }
    void SetFilenames(const QStringList& names);
    // -1 when nothing is selected.
    int ImageIndex() const { return FImageIndex; }
    // A value outside the list is ignored.
    virtual void SetImageIndex(int value);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool visible);
    bool SpecialPaint() const { return FSpecialPaint; }
    void SetSpecialPaint(bool special) { FSpecialPaint = special; }
    // Covers the picture with the card colour.
    virtual void ClearImage();
    // Shows the picture again after the list changed: picture 1 when one was shown.
    void Refresh();

    TClientImageCard* Card() const { return FCard; }
    TButtonPanel* PriorButton() const { return FPrior; }
    TButtonPanel* NextButton() const { return FNext; }

protected:
    virtual void ShowImage(bool forward);
    // Border and arrow buttons after a picture was given to the card.
    void UpdateAfterShow();
    // Descendants point the names at a list they do not own.
    void UseFilenames(const QStringList* names);
    void SetIndexValue(int value) { FImageIndex = value; }

private:
    void ArrowClick(int step);

    TButtonPanel* FPrior;
    TButtonPanel* FNext;
    TClientImageCard* FCard;
    QStringList FOwnNames;
    const QStringList* FFilenames = &FOwnNames;
    int FImageIndex = -1;
    bool FButtonVisible = true;
    bool FSpecialPaint = false;
};
