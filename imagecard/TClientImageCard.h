#pragma once

#include "TCardPicture.h"
#include "TCardTransitions.h"
#include "balloons/TCompositeObject.h"
#include "TSelectableCard.h"
#include "TThumbnailQueue.h"
#include "TThumbnailResult.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class TCardSelection;
class TPaintControl;
class TPhotoFrame;
class TPictureControl;

// The card that loads, fits and shows one picture file.
//
// Editing mode (HighQuality) keeps the full picture for editing and saving and shows a
// reduced copy (screen fit, at most 1024 x 768 pixels, never enlarged). Thumbnail mode hands
// the file to a thumbnail queue, so decoding never runs on the GUI thread; the result arrives
// through ApplyThumbnail. The installer and the player use the same class with their variant.
class TClientImageCard : public QWidget, public TSelectableCard {
    Q_OBJECT

public:
    enum class TVariant {
        Composer,  // kwinto
        Installer, // install: "Too large" texts
        Player     // slydra: fits to its panel, shrink-only flag, no small-picture switch
    };

    static constexpr QRgb DefaultMouseOverColor = 0xFF8AB4FF; // $FFB48A
    static constexpr QRgb SelectedColorValue = 0xFF416EAF;    // $AF6E41

    explicit TClientImageCard(QWidget* parent = nullptr, TVariant variant = TVariant::Composer);
    ~TClientImageCard() override;

    TVariant Variant() const { return FVariant; }

    QString Filename() const override { return FFilename; }
    // Double quotes are removed; loads when the card can (see Load).
    void SetFilename(const QString& filename);
    int BorderSize() const { return FBorderSize; }
    void SetBorderSize(int size);
    bool Transparant() const { return FTransparant; }
    void SetTransparant(bool transparent);
    bool HighQuality() const { return FHighQuality; }
    void SetHighQuality(bool highQuality);
    QString Directory() const { return FDirectory; }
    void SetDirectory(const QString& directory) { FDirectory = directory; }
    QColor MouseOverColor() const { return FMouseOverColor; }
    void SetMouseOverColor(const QColor& color) { FMouseOverColor = color; }
    bool ShowFit() const { return FShowFit; }
    void SetShowFit(bool showFit);
    bool ShowedDownloadMessage() const { return FShowedDownloadMessage; }
    void SetShowedDownloadMessage(bool showed) { FShowedDownloadMessage = showed; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool showHint);
    QString PhotoInfo() const { return FPhotoInfo; }
    void SetPhotoInfo(const QString& info) { FPhotoInfo = info; }
    bool ShowPhotoFrame() const { return FShowPhotoFrame; }
    void SetShowPhotoFrame(bool show);
    // Player: a picture that fits the panel keeps its own size.
    bool ShrinkOnly() const { return FShrinkOnly; }
    void SetShrinkOnly(bool shrinkOnly);
    // A file that does not exist (or is no file) shows the error state instead of leaving
    // the card as it is; for photos the user named, which must never open as an empty card.
    bool MissingFileIsError() const { return FMissingFileIsError; }
    void SetMissingFileIsError(bool isError) { FMissingFileIsError = isError; }
    // The screen the editing-mode copy is fitted to; the primary screen by default.
    QSize ScreenSize() const { return FScreenSize; }
    void SetScreenSize(QSize size) { FScreenSize = size; }
    // Where thumbnail-mode loads go; a queue shared by the program when none is set.
    void SetThumbnailQueue(TThumbnailQueue* queue) { FThumbnailQueue = queue; }
    static TThumbnailQueue& SharedThumbnailQueue();
    TThumbnailQueue& ThumbnailQueue() const;

    QString Title() const { return FTitleText; }
    void SetTitle(const QString& title);

    bool Selected() const override { return FSelected; }
    void SetSelected(bool selected) override;
    int SelectionNumber() const override { return FSelectionNumber; }
    void SetSelectionNumber(int number) override { FSelectionNumber = number; }
    bool ErrorState() const override { return FErrorState; }
    // Lets the next load try again after a file that could not be shown (the player).
    void ClearErrorState() { FErrorState = false; }
    // True from a load request until its picture (or error) is in place.
    bool Loading() const { return FLoading || FThumbnailSerial != 0; }
    bool IsJpegSource() const { return FIsJpegSource; }
    bool OutOfPhoto() const { return FOutOfPhoto; }
    void SetOutOfPhoto(bool outOfPhoto);
    // The list whose selection rules a click on this card goes through.
    void SetCardList(TCardSelection* list) { FCardList = list; }

    // Replaces the picture by a white canvas of the given size.
    void NewCanvas(int width, int height);
    // Thumbnail-mode load with a picture decoded elsewhere (see TThumbnailQueue).
    void ApplyThumbnail(const TThumbnailResult& result);
    // Loads Filename now if the card and its parents are visible and enabled.
    void Load();
    void Refit();

    // Geometry of the displayed picture inside the inner panel; empty without one.
    QRect DisplayRect() const;
    const QImage& FullPicture() const { return FPicture.Full(); }
    int FullPictureWidth() const { return FPicture.Full().width(); }
    int FullPictureHeight() const { return FPicture.Full().height(); }
    QImage DisplayedPicture() const;
    // The size the fitting works with (the displayed picture's own size).
    QSize PictureSize() const { return FPictureSize; }
    // What the inner panel shows in the error state, and its hint.
    QString ErrorCaption() const;
    QString InnerHint() const;
    QWidget* InnerPanel() const;
    QWidget* DisplayImageControl() const;
    QWidget* PhotoFrameControl() const;
    TPaintControl* SelectionSurface() const { return FSelectionSurface; }
    QColor Color() const;

    // Player: transition fills over the picture area (kinds of TTransitionFill) in the
    // card colour, or in a random colour of the table when coloured.
    void FillTransition(int kind, bool coloured);
    // Player: moves the transition surface out of the panel by 10 pixels a step, to the
    // right or to the left, then covers the area with a plain fill.
    void SlideOut(bool toRight);
    // The pause and colour choice of the transitions; tests replace them.
    TCardTransitions& Transitions() { return FTransitions; }
    const QImage& TransitionPicture() const { return FTransitions.Picture(); }

    // Editing and saving (the photo windows' card). Each operation works on the full picture
    // and shows the result; none touches the objects on the card.
    bool ShowSaveProgress() const { return FShowSaveProgress; }
    void SetShowSaveProgress(bool show) { FShowSaveProgress = show; }
    bool DrawInStackingOrder() const { return FDrawInStackingOrder; }
    void SetDrawInStackingOrder(bool stackingOrder) { FDrawInStackingOrder = stackingOrder; }
    bool BlackWhite() const { return FPicture.BlackWhite(); }
    int BlackWhiteThreshold() const { return FPicture.Threshold(); }
    void SetBlackWhiteThreshold(int threshold) { FPicture.SetThreshold(threshold); }
    // The colour photo the black-and-white dialog previews (made on first use).
    const QImage& BackupBitmap() { return FPicture.BackupBitmap(); }
    QColor BackgroundColor() const { return FPicture.BackgroundColor(); }
    // The photo with every object on the card drawn into it at the photo's resolution, written
    // to target: JPEG at quality 100 for a ".jpg" name, a bitmap for any other, through a
    // temporary file that replaces the target only when complete; then the photo's
    // description goes into the folder's photo-info file. False, with a message and nothing
    // written, for a photo larger than 640 x 640. Throws EImageError (nothing replaced) or
    // EIniFileException (the photo is written) when a file cannot be written.
    bool SaveComposite(const QString& target);
    // What SaveComposite writes, without writing it.
    QImage RenderComposite() const;
    // The objects the composite save draws, in the order it draws them.
    std::vector<const TCompositeObject*> CompositeObjects() const;
    void RotatePhoto(int degrees);   // 90, 180 or 270 clockwise
    void MirrorPhoto(QChar direction); // 'H' left-right, 'V' upside down
    // Resampled to width x height; the file name stays.
    void ResizeImage(int width, int height);
    // Fills the background of a new photo from (1, 1) up to pure black.
    void FillBackground(const QColor& colour);
    void SetBlackWhite(bool blackWhite);
    // The picture and its editing state, for undo (pictures are shared, not copied).
    TCardPicture::TSnapshot PictureSnapshot() const { return FPicture.Snapshot(); }
    void RestorePicture(const TCardPicture::TSnapshot& snapshot);
    // Where the save refusal goes; a message box by default (kwinto-tool prints it).
    using TMessageSink = std::function<void(const QString& text)>;
    void SetMessageSink(TMessageSink sink) { FMessageSink = std::move(sink); }

    void DoSendToBack();
    void ResetBuffer() {}
    void SetDoubleBuffer(bool doubleBuffer);

signals:
    void Clicked();
    void DoubleClicked();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // A thumbnail or load finished (picture shown or error state reached).
    void Loaded();
    // The card changed size and has refitted its picture; photoBefore is where the picture
    // was shown before that refit (empty without one).
    void Resized(QRect photoBefore);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // Lays out what descendants put on the card (title strip, album icon).
    virtual void LayoutDecorations() {}
    void SetColor(const QColor& color);
    QColor ParentColor() const;
    void CreateInnerControls();
    TPictureControl* InnerPanelControl() const { return FInnerPanel; }

private slots:
    void DisplayImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                               QPoint position);
    void DisplayImageMouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void DisplayImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                             QPoint position);
    void CardClick();
    void CardDoubleClick();

private:
    bool CanLoad() const;
    bool CanFit() const;
    void LoadEditing();
    void RequestThumbnail();
    void ReplaceDisplayImage();
    void ShowDisplayPicture(QImage picture, QSize pictureSize);
    void EnterErrorState(bool tooLarge);
    void UpdateInnerHint();
    void UpdatePhotoFrame();
    void EnsureLoaded();
    // Shows the full picture as the editing-mode copy (screen fit, centred), or at display.
    void ShowFullPicture(QSize display = QSize());
    void Message(const QString& text);

    TVariant FVariant;
    QString FFilename;
    int FBorderSize = 2;
    bool FTransparant = false;
    bool FHighQuality = true;
    QString FDirectory;
    QColor FMouseOverColor = QColor::fromRgba(DefaultMouseOverColor);
    QColor FColorBeforeMouseOver;
    bool FMouseOverColored = false;
    bool FShowFit = false;
    bool FShowedDownloadMessage = false;
    bool FShowHint = true;
    QString FPhotoInfo;
    bool FShowPhotoFrame = true;
    bool FShrinkOnly = false;
    bool FMissingFileIsError = false;
    QSize FScreenSize;
    QString FTitleText;

    bool FErrorState = false;
    bool FLoading = false;
    bool FSelected = false;
    int FSelectionNumber = 0;
    bool FIsJpegSource = false;
    bool FOutOfPhoto = false;
    QString FLoadedName; // the file of the last load that got past the visibility check
    bool FPressed = false;

    TCardPicture FPicture;
    bool FShowSaveProgress = true;
    bool FDrawInStackingOrder = false;
    TMessageSink FMessageSink;
    QSize FPictureSize;
    TPictureControl* FInnerPanel = nullptr;
    TPaintControl* FSelectionSurface = nullptr;
    TPictureControl* FDisplayImage = nullptr;
    TPhotoFrame* FPhotoFrame = nullptr;
    bool FPhotoFramePlaced = false;
    TCardSelection* FCardList = nullptr;
    QPointer<TThumbnailQueue> FThumbnailQueue;
    quint64 FThumbnailSerial = 0; // the request whose result is awaited, 0 for none
    TCardTransitions FTransitions;
};
