/*
 * Loads one picture file, shows it fitted inside an inner panel and keeps that view in step with
 * size, selection and visibility. Load either decodes at once (high quality) or queues a thumbnail
 * whose result returns through ApplyThumbnail. Both ways end in ShowDisplayPicture, which records
 * the size Refit scales from; failures end in EnterErrorState, which drops the display control and
 * blocks loading until the error flag is cleared. The child controls are created on demand, so
 * FInnerPanel may still be null when a setter runs. Edits change FPicture first and then rebuild
 * the shown copy through ShowFullPicture.
 */
#include "TClientImageCard.h"

#include "TCardFitting.h"
#include "TCardSelection.h"
#include "TPaintControl.h"
#include "TPhotoFrame.h"
#include "TPictureControl.h"
#include "TThumbnailQueue.h"

#include "TCompositeRenderer.h"

#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "common/PhotoInfo.h"
#include "common/TInputBlocker.h"
#include "common/TMessageDialog.h"
#include "common/TProgressDialog.h"
#include "platform/TDisplay.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Shows the hourglass while a card decodes in editing mode; restores it on every exit.
class TWaitCursor {
public:
    explicit TWaitCursor(bool active)
        : FActive(active) {
        if (FActive)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWaitCursor() {
        if (FActive)
            QApplication::restoreOverrideCursor();
    }
    // Qt keeps override cursors on a stack, so each push needs exactly one restore; a copy would
    // restore twice.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool FActive;
};

// Counts up across all cards. The first value is 1, which leaves 0 free to mean that no request is
// awaited. The counter has no lock, so calls must stay on one thread.
quint64 NextThumbnailSerial() {
    static quint64 serial = 0;
    return ++serial;
}

} // namespace

TClientImageCard::TClientImageCard(QWidget* parent, TVariant variant)
    : QWidget(parent)
    , FVariant(variant) {
    // Measured once, at construction; a later change of screen reaches the card only through
    // SetScreenSize.
    const TDisplay::TMode screen = TDisplay::Metrics();
    FScreenSize = QSize(screen.Width, screen.Height);
    setAutoFillBackground(true);
}

TClientImageCard::~TClientImageCard() = default;

TThumbnailQueue& TClientImageCard::SharedThumbnailQueue() {
    // Owned by the application object, so it is gone before Qt itself shuts down.
    static QPointer<TThumbnailQueue> queue;
    // The pointer turns null when the application object deletes the queue, so a later call makes
    // a new one instead of returning a dead reference. The application object must exist by then,
    // or the queue gets no owner.
    if (!queue)
        queue = new TThumbnailQueue(0, QCoreApplication::instance());
    return *queue;
}

// Before the inner panel exists the name is only stored, and showEvent loads it later. There is no
// test for an unchanged name, so setting the same file again reloads it.
void TClientImageCard::SetFilename(const QString& filename) {
    FFilename = filename;
    FFilename.remove(QLatin1Char('"'));
    if (FInnerPanel)
        Load();
}

// The panel gives up the border on both sides: a card 100 wide with a border of 2 gets a panel 96
// wide, starting at 2.
void TClientImageCard::SetBorderSize(int size) {
    FBorderSize = size;
    if (FInnerPanel)
        FInnerPanel->setGeometry(FBorderSize, FBorderSize, width() - 2 * FBorderSize,
                                 height() - 2 * FBorderSize);
    Refit();
}

void TClientImageCard::SetTransparant(bool transparent) {
    FTransparant = transparent;
    if (FDisplayImage)
        FDisplayImage->SetTransparent(transparent);
}

// Changes the mode without loading anything: the picture on show stays, while the next load and
// the next Refit use the new value.
void TClientImageCard::SetHighQuality(bool highQuality) {
    FHighQuality = highQuality;
    // In thumbnail mode Qt is told that the panel paints all its own pixels, so it does not erase
    // the background first.
    if (FInnerPanel)
        FInnerPanel->setAttribute(Qt::WA_OpaquePaintEvent, !FHighQuality);
}

void TClientImageCard::SetShowFit(bool showFit) {
    FShowFit = showFit;
    update();
}

void TClientImageCard::SetShowHint(bool showHint) {
    FShowHint = showHint;
    UpdateInnerHint();
}

void TClientImageCard::SetShowPhotoFrame(bool show) {
    FShowPhotoFrame = show;
    UpdatePhotoFrame();
}

void TClientImageCard::SetShrinkOnly(bool shrinkOnly) {
    FShrinkOnly = shrinkOnly;
    Refit();
}

void TClientImageCard::SetTitle(const QString& title) {
    if (title == FTitleText)
        return;
    FTitleText = title;
    if (FInnerPanel)
        LayoutDecorations();
}

void TClientImageCard::SetSelected(bool selected) {
    FSelected = selected;
    if (selected) {
        SetColor(QColor::fromRgba(SelectedColorValue));
        if (FSelectionSurface)
            FSelectionSurface->update();
    } else {
        SetColor(ParentColor());
        // Selecting does not assign a number here; that comes through SetSelectionNumber.
        // Deselecting always gives it up.
        FSelectionNumber = 0;
    }
    // The colour saved by enterEvent is now out of date; without this reset a later leaveEvent
    // would paint it over the colour just set.
    FMouseOverColored = false;
    if (FInnerPanel)
        LayoutDecorations();
}

void TClientImageCard::SetOutOfPhoto(bool outOfPhoto) {
    if (outOfPhoto == FOutOfPhoto)
        return;
    // The flag starts false, so the first call that gets here turns it on, and a card that never
    // leaves the photo never gets a frame. Turning it off keeps the frame and only makes its pen
    // black.
    CreateInnerControls();
    if (!FPhotoFrame)
        FPhotoFrame = new TPhotoFrame(FInnerPanel);
    FPhotoFrame->SetPenColor(outOfPhoto ? Qt::red : Qt::black);
    FOutOfPhoto = outOfPhoto;
    UpdatePhotoFrame();
}

QColor TClientImageCard::Color() const {
    return palette().color(QPalette::Window);
}

void TClientImageCard::SetColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

QColor TClientImageCard::ParentColor() const {
    const QWidget* parent = parentWidget();
    return parent ? parent->palette().color(QPalette::Window)
                  : QApplication::palette().color(QPalette::Window);
}

QWidget* TClientImageCard::InnerPanel() const {
    return FInnerPanel;
}
QWidget* TClientImageCard::DisplayImageControl() const {
    return FDisplayImage;
}
QWidget* TClientImageCard::PhotoFrameControl() const {
    return FPhotoFrame;
}

QRect TClientImageCard::DisplayRect() const {
    return FDisplayImage ? FDisplayImage->geometry() : QRect();
}

QImage TClientImageCard::DisplayedPicture() const {
    return FDisplayImage ? FDisplayImage->Picture() : QImage();
}

QString TClientImageCard::ErrorCaption() const {
    return FInnerPanel && FErrorState ? FInnerPanel->Caption() : QString();
}

QString TClientImageCard::InnerHint() const {
    return FInnerPanel ? FInnerPanel->toolTip() : QString();
}

// Callable from any path that needs the controls; after the first call it returns at once. The
// panel stays hidden until its children are in place.
void TClientImageCard::CreateInnerControls() {
    if (FInnerPanel)
        return;
    FInnerPanel = new TPictureControl(this);
    FInnerPanel->hide();
    FInnerPanel->setGeometry(FBorderSize, FBorderSize, width() - 2 * FBorderSize,
                             height() - 2 * FBorderSize);
    // Keeps the card's colour of now: selection and mouse-over recolour the border only.
    FInnerPanel->SetColor(Color());
    FInnerPanel->setAttribute(Qt::WA_OpaquePaintEvent, !FHighQuality);
    // The inner panel answers clicks only in the error state.
    connect(FInnerPanel, &TPictureControl::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) {
                if (FErrorState)
                    emit MouseDown(button, modifiers, position);
            });
    connect(FInnerPanel, &TPictureControl::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) {
                if (FErrorState)
                    emit MouseUp(button, modifiers, position);
            });
    connect(FInnerPanel, &TPictureControl::Clicked, this, [this] {
        if (FErrorState)
            CardClick();
    });

    // Made before the display image, because Qt puts newer siblings on top: the picture covers
    // this surface.
    FSelectionSurface = new TPaintControl(FInnerPanel);
    FSelectionSurface->setGeometry(FInnerPanel->rect());
    FSelectionSurface->hide();

    ReplaceDisplayImage();
    FDisplayImage->resize(1600, 1200);
    // A selection made before the panel existed could not reach the surface or the decorations, so
    // it is applied again now that both can respond.
    if (FSelected)
        SetSelected(true);
    FInnerPanel->show();
}

// Puts a fresh, empty control in place of the old one and wires it up again. FDisplayImage points
// to the new one at once, while the old one lives on, hidden, until the event loop deletes it.
void TClientImageCard::ReplaceDisplayImage() {
    // deleteLater: a handler of the old picture's own click may have asked for the load.
    if (FDisplayImage) {
        FDisplayImage->hide();
        FDisplayImage->deleteLater();
    }
    FDisplayImage = new TPictureControl(FInnerPanel);
    FDisplayImage->SetTransparent(FTransparant);
    connect(FDisplayImage, &TPictureControl::MouseDown, this,
            &TClientImageCard::DisplayImageMouseDown);
    connect(FDisplayImage, &TPictureControl::MouseMove, this,
            &TClientImageCard::DisplayImageMouseMove);
    connect(FDisplayImage, &TPictureControl::MouseUp, this, &TClientImageCard::DisplayImageMouseUp);
    connect(FDisplayImage, &TPictureControl::Clicked, this, &TClientImageCard::CardClick);
    connect(FDisplayImage, &TPictureControl::DoubleClicked, this,
            &TClientImageCard::CardDoubleClick);
    FDisplayImage->show();
}

bool TClientImageCard::CanLoad() const {
    // Qt's visible and enabled already include every parent up to the window.
    return isVisible() && isEnabled();
}

void TClientImageCard::Load() {
    // A card in the error state stays there: a new file name loads only after ClearErrorState,
    // NewCanvas or a successful thumbnail has reset the flag. FLoading turns away a call nested
    // inside a running load.
    if (!CanLoad() || FErrorState || FLoading)
        return;
    FLoading = true;
    // Recorded before the file is looked for; otherwise each show or enable of the card would try
    // a missing file again.
    FLoadedName = FFilename;
    {
        TWaitCursor wait(FHighQuality);
        CreateInnerControls();
        const bool present = QFileInfo(FFilename).isFile();
        // The card keeps what it showed and Loaded is not emitted. An empty name ends here even
        // when missing files count as errors.
        if (!present && (!FMissingFileIsError || FFilename.isEmpty())) {
            FLoading = false;
            return;
        }
        FIsJpegSource = FFilename.toUpper().contains(QLatin1String(".JPG"));
        if (!present) {
            EnterErrorState(false);
        } else if (FHighQuality) {
            // Running out of memory is treated like an unreadable file, so a huge picture ends in
            // the error caption instead of an exception leaving Load.
            try {
                LoadEditing();
            } catch (const EImageError&) {
                EnterErrorState(false);
            } catch (const std::bad_alloc&) {
                EnterErrorState(false);
            }
        } else {
            RequestThumbnail();
        }
        UpdateInnerHint();
    }
    FLoading = false;
    // A queued thumbnail leaves the serial set, and ApplyThumbnail emits Loaded when the result
    // arrives. The editing path has cleared the serial and reports here.
    if (!FThumbnailSerial)
        emit Loaded();
}

void TClientImageCard::LoadEditing() {
    // Makes the answer to an earlier thumbnail request fail its serial check, so it cannot replace
    // the picture loaded now.
    FThumbnailSerial = 0;
    if (FVariant == TVariant::Player) {
        // The player never edits: a photo is decoded little larger than it is shown.
        CreateInnerControls();
        // The same size goes to the decoder and to ShowFullPicture, which scales the decoded
        // picture to exactly this size if the two differ.
        const QSize display = TCardFitting::ScreenDisplaySize(TImageFile::ReadSize(FFilename),
                                                              FInnerPanel->size());
        FPicture.SetFull(TImageFile::LoadAtLeast(FFilename, display));
        ShowFullPicture(display);
        return;
    }
    FPicture.SetFull(TImageFile::Load(FFilename));
    ShowFullPicture();
}

void TClientImageCard::ShowFullPicture(QSize display) {
    const QImage& full = FPicture.Full();
    // Without a full picture, as in thumbnail mode, an edit leaves the display as it is.
    if (full.isNull())
        return;
    CreateInnerControls();
    const QSize panel = FInnerPanel->size();
    // A default QSize is invalid (-1 x -1) and means that the caller leaves the choice to this
    // method: the panel bounds it for the player, the screen for the other variants.
    if (!display.isValid()) {
        const QSize bound = FVariant == TVariant::Player ? panel : FScreenSize;
        display = TCardFitting::ScreenDisplaySize(full.size(), bound);
    }
    if (FVariant == TVariant::Player || !FDisplayImage ||
        FDisplayImage->Picture().size() != display)
        ReplaceDisplayImage();
    // The copy must have exactly the display size, since the test above compares against it on the
    // next call. Equal sizes share the pixels instead of resampling them.
    QImage shown = full.size() == display
                       ? full
                       : full.scaled(display, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Centres the control: a panel 800 wide and a copy 640 wide give 400 - 320 = 80 on the left.
    // This is a starting place only; ShowDisplayPicture ends in Refit, which sets the fitted one.
    FDisplayImage->setGeometry(panel.width() / 2 - display.width() / 2,
                               panel.height() / 2 - display.height() / 2, display.width(),
                               display.height());
    ShowDisplayPicture(std::move(shown), display);
}

// The queue is held by a guarded pointer, so a card whose own queue has been destroyed falls back
// to the shared one.
TThumbnailQueue& TClientImageCard::ThumbnailQueue() const {
    return FThumbnailQueue ? *FThumbnailQueue : SharedThumbnailQueue();
}

void TClientImageCard::RequestThumbnail() {
    TThumbnailQueue& queue = ThumbnailQueue();
    const quint64 serial = NextThumbnailSerial();
    // Set before the request goes out, so the answer finds it whenever it comes. If requests 7 and
    // 8 are both under way, the answer to 7 finds 8 here and is dropped.
    FThumbnailSerial = serial;
    QPointer<TClientImageCard> card(this);
    queue.Request(FFilename, [card, serial](const TThumbnailResult& result) {
        // The card may be gone or have asked for another file since.
        if (card && card->FThumbnailSerial == serial)
            card->ApplyThumbnail(result);
    });
}

// Takes a result from the queue or directly from a caller. Clearing the serial first also discards
// a request still under way, so the picture given here stays.
void TClientImageCard::ApplyThumbnail(const TThumbnailResult& result) {
    FThumbnailSerial = 0;
    CreateInnerControls();
    FFilename = result.Path;
    // Counts as the load of this file: showing the card must not ask for it again.
    FLoadedName = FFilename;
    FIsJpegSource = FFilename.toUpper().contains(QLatin1String(".JPG"));
    if (!result.Loaded()) {
        EnterErrorState(result.Status == TThumbnailResult::TStatus::TooLarge);
    } else {
        FErrorState = false;
        FPicture.SetFull(QImage()); // thumbnail mode keeps no full picture
        // The switch lasts beyond this picture: later loads of the card decode through LoadEditing
        // until SetHighQuality(false) is called.
        if (result.HighQuality && FVariant != TVariant::Player)
            SetHighQuality(true);
        // An earlier error state has removed the display control, so it is made again before the
        // picture goes in.
        if (!FDisplayImage)
            ReplaceDisplayImage();
        ShowDisplayPicture(result.Image, result.PictureSize);
    }
    UpdateInnerHint();
    emit Loaded();
}

// The common end of each successful load. Both controls must exist. The size is stored before
// Refit, which scales from it, and the empty caption wipes out an earlier error text.
void TClientImageCard::ShowDisplayPicture(QImage picture, QSize pictureSize) {
    FPictureSize = pictureSize;
    FDisplayImage->SetPicture(std::move(picture));
    FDisplayImage->SetTransparent(FTransparant);
    FInnerPanel->SetCaption(QString());
    Refit();
}

// Needs the inner panel to exist. With the display image gone the panel itself receives the mouse,
// and the flag set here lets its handlers pass clicks on.
void TClientImageCard::EnterErrorState(bool tooLarge) {
    FErrorState = true;
    if (FSelectionSurface)
        FSelectionSurface->hide();
    const QString name = QFileInfo(FFilename).fileName().toUpper();
    QString caption;
    QString hint;
    if (tooLarge && FVariant == TVariant::Composer) {
        caption = QStringLiteral("Demasiado grande");
        hint = name + QStringLiteral(" demasiado grande");
    } else if (tooLarge) {
        caption = QStringLiteral("Too large");
        hint = name + QStringLiteral(" too large to edit");
    } else {
        caption = QStringLiteral("ERROR");
        hint = name + QStringLiteral(" can not be opened");
    }
    FInnerPanel->SetCaption(caption);
    FInnerPanel->setToolTip(FShowHint ? hint : QString());
    // deleteLater: the error may come from a handler of the display image itself.
    if (FDisplayImage) {
        FDisplayImage->hide();
        FDisplayImage->deleteLater();
        // Cleared at once although the object still lives until the event loop runs, so CanFit and
        // DisplayRect treat the card as having no picture.
        FDisplayImage = nullptr;
    }
    FPictureSize = QSize();
    if (FPhotoFrame)
        FPhotoFrame->hide();
}

void TClientImageCard::UpdateInnerHint() {
    // Load and ApplyThumbnail call this after a failure too; the test keeps the error hint from
    // being replaced by the file name.
    if (!FInnerPanel || FErrorState)
        return;
    // A tooltip set on the card itself wins over the file name.
    QString hint = toolTip();
    if (hint.isEmpty())
        hint = QFileInfo(FFilename).fileName().toUpper();
    FInnerPanel->setToolTip(FShowHint ? hint : QString());
}

bool TClientImageCard::CanFit() const {
    // A picture of height zero is kept away from the fitting.
    return !FErrorState && FDisplayImage && FPictureSize.height() != 0;
}

void TClientImageCard::Refit() {
    if (CanFit()) {
        // The flag may be set on any variant but takes effect only in the player.
        const bool shrinkOnly = FShrinkOnly && FVariant == TVariant::Player;
        const QRect place =
            TCardFitting::FitInPanel(FPictureSize, FInnerPanel->size(), FHighQuality, shrinkOnly);
        FDisplayImage->setGeometry(place);
        UpdatePhotoFrame();
    }
    // Runs after the picture has moved, so descendants can lay out around its new place, and also
    // when there is no picture to fit.
    if (FInnerPanel)
        LayoutDecorations();
}

void TClientImageCard::UpdatePhotoFrame() {
    if (!FPhotoFrame)
        return;
    if (FOutOfPhoto && FHighQuality && FDisplayImage) {
        // One pixel larger on each side: a picture at (10, 10) of 100 x 80 gets a frame at (9, 9)
        // of 102 x 82. Lowered beneath the picture, the frame shows only as its edge.
        FPhotoFrame->setGeometry(FDisplayImage->geometry().adjusted(-1, -1, 1, 1));
        FPhotoFrame->lower();
        // Never reset, so the frame can stay visible at its last place after FOutOfPhoto turns
        // off.
        FPhotoFramePlaced = true;
    }
    FPhotoFrame->setVisible(FShowPhotoFrame && FPhotoFramePlaced && !FErrorState);
}

// The limit is checked on a 64-bit product: 50000 x 50000 would overflow an int. 10000 x 10000 is
// just allowed, 10001 x 10000 throws, and the old picture is then still in place.
void TClientImageCard::NewCanvas(int width, int height) {
    CreateInnerControls();
    // Unchecked sizes would allocate without bound or fail silently.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > 100'000'000LL)
        throw EImageError(
            QStringLiteral("Canvas size %1 x %2 is not allowed").arg(width).arg(height));
    QImage full(width, height, QImage::Format_BGR888);
    full.fill(Qt::white);
    FPicture.SetFull(full);
    FErrorState = false;
    // The canvas takes the whole card without a border; the next resize or SetBorderSize brings
    // the border back.
    FInnerPanel->setGeometry(0, 0, this->width(), this->height());
    ReplaceDisplayImage();
    const QSize display = TCardFitting::ScreenDisplaySize(FPicture.Full().size(), FScreenSize);
    const QSize panel = FInnerPanel->size();
    FDisplayImage->setGeometry(panel.width() / 2 - display.width() / 2,
                               panel.height() / 2 - display.height() / 2, display.width(),
                               display.height());
    // A plain white image needs no scaling from the full canvas, so the shown copy is filled
    // directly.
    QImage shown(display, QImage::Format_BGR888);
    shown.fill(Qt::white);
    ShowDisplayPicture(std::move(shown), display);
}

void TClientImageCard::FillTransition(int kind, bool coloured) {
    CreateInnerControls();
    FTransitions.Fill(FInnerPanel, FSelectionSurface, kind,
                      FTransitions.PickColor(coloured, Color()));
}

void TClientImageCard::SlideOut(bool toRight) {
    CreateInnerControls();
    FTransitions.SlideOut(FInnerPanel, FSelectionSurface, toRight, Color());
}

// Each lower() goes to the very bottom, so the frame, lowered last, ends up beneath the picture.
void TClientImageCard::DoSendToBack() {
    if (FDisplayImage)
        FDisplayImage->lower();
    if (FPhotoFrame)
        FPhotoFrame->lower();
}

// Writes the same attribute as SetHighQuality, so whichever is called later wins.
void TClientImageCard::SetDoubleBuffer(bool doubleBuffer) {
    // Qt paints every widget double-buffered; the flag is kept for the callers' sake.
    if (FInnerPanel)
        FInnerPanel->setAttribute(Qt::WA_OpaquePaintEvent, doubleBuffer);
}

// Catches up on a name set while the card was hidden or disabled: Load turned it away then, so
// FLoadedName still differs.
void TClientImageCard::EnsureLoaded() {
    if (FFilename != FLoadedName && CanLoad()) {
        CreateInnerControls();
        Load();
    }
}

void TClientImageCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // First show: create the inner controls and load what was asked while hidden.
    if (!FInnerPanel || FFilename != FLoadedName) {
        CreateInnerControls();
        if (!FFilename.isEmpty())
            Load();
    }
    // Needed even when nothing was loaded, since the panel may have changed size while the card
    // was hidden.
    Refit();
}

void TClientImageCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Taken before the refit: whoever scales objects with the picture needs the old place.
    const QRect photoBefore = DisplayRect();
    if (FInnerPanel) {
        FInnerPanel->setGeometry(FBorderSize, FBorderSize, width() - 2 * FBorderSize,
                                 height() - 2 * FBorderSize);
        // Needs no null test, because CreateInnerControls makes this surface together with the
        // panel.
        FSelectionSurface->setGeometry(FInnerPanel->rect());
    }
    Refit();
    // Emitted after the refit, so a receiver can compare the old place with DisplayRect: a photo
    // that went from 400 to 800 wide means scaling its objects by 2.
    emit Resized(photoBefore);
}

void TClientImageCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt also sends this change to children when a parent is enabled, so a card in a disabled
    // window loads once the window is enabled.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        EnsureLoaded();
}

void TClientImageCard::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // Without a border there is nothing to colour, and a selected card keeps its selection colour.
    if (FBorderSize != 0 && !FSelected) {
        FColorBeforeMouseOver = Color();
        FMouseOverColored = true;
        if (FBorderSize > 0)
            SetColor(FMouseOverColor);
    }
}

void TClientImageCard::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // The saved colour is used only if enterEvent stored one and no selection change came in
    // between.
    if (FSelected)
        SetColor(QColor::fromRgba(SelectedColorValue));
    else if (FMouseOverColored)
        SetColor(FColorBeforeMouseOver);
    FMouseOverColored = false;
}

void TClientImageCard::mousePressEvent(QMouseEvent* event) {
    // Only a left press starts a click; pressing another button meanwhile cancels it.
    FPressed = event->button() == Qt::LeftButton;
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TClientImageCard::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->modifiers(), event->position().toPoint());
}

void TClientImageCard::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before MouseUp is emitted, so a handler cannot affect it. Pressing on the card
    // and releasing outside it gives no click.
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (click)
        CardClick();
}

void TClientImageCard::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the double click in place of the second press, hence the MouseDown below. With
    // FPressed cleared, the release that follows does not count as another click.
    FPressed = false;
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        CardDoubleClick();
}

void TClientImageCard::DisplayImageMouseDown(Qt::MouseButton button,
                                             Qt::KeyboardModifiers modifiers, QPoint position) {
    emit MouseDown(button, modifiers, position);
    // A right-button press on the picture counts as a click (the popup menus rely on it).
    if (button == Qt::RightButton && sender() == FDisplayImage)
        CardClick();
}

void TClientImageCard::DisplayImageMouseMove(Qt::KeyboardModifiers modifiers, QPoint position) {
    emit MouseMove(modifiers, position);
}

void TClientImageCard::DisplayImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                           QPoint position) {
    emit MouseUp(button, modifiers, position);
}

// Clicks on the card, the picture and the error panel all meet here. The selection changes before
// Clicked goes out, so handlers see the new state.
void TClientImageCard::CardClick() {
    if (FCardList)
        FCardList->Toggle(this);
    emit Clicked();
}

void TClientImageCard::CardDoubleClick() {
    emit DoubleClicked();
}

void TClientImageCard::Message(const QString& text) {
    if (FMessageSink)
        FMessageSink(text);
    else
        TMessageDialog::ShowInformation(text, TMessageDialog::mkInformation);
}

// The pointers belong to the children of the inner panel and hold only as long as those widgets
// live.
std::vector<const TCompositeObject*> TClientImageCard::CompositeObjects() const {
    std::vector<const TCompositeObject*> objects;
    if (FInnerPanel)
        for (const QObject* child : FInnerPanel->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            const auto* object = dynamic_cast<const TCompositeObject*>(child);
            // isHidden is true only for an object that was itself hidden, so objects are still
            // found when the card or its window is not on screen.
            if (widget && object && !widget->isHidden())
                objects.push_back(object);
        }
    return TCompositeRenderer::DrawOrder(std::move(objects), FDrawInStackingOrder);
}

QImage TClientImageCard::RenderComposite() const {
    return TCompositeRenderer::Render(FPicture.Full(), FPicture.BlackWhite(), FPicture.Threshold(),
                                      DisplayRect(), CompositeObjects());
}

bool TClientImageCard::SaveComposite(const QString& target) {
    // Checked before the cursor, the dialog and the input blocker are set up, so a refusal leaves
    // nothing to undo.
    if (TCompositeRenderer::TooLarge(FPicture.Full().size())) {
        Message(QString::fromLatin1(TCompositeRenderer::TooLargeText));
        return false;
    }
    TWaitCursor wait(true);
    // Collected before the progress dialog starts, so the list gives the bar its length and is the
    // same one that gets drawn.
    const std::vector<const TCompositeObject*> objects = CompositeObjects();
    std::unique_ptr<TProgressDialog> progress;
    if (FShowSaveProgress) {
        progress = std::make_unique<TProgressDialog>(window());
        progress->SetText(QStringLiteral("Saving photo. Please wait..."));
        progress->SetMax(static_cast<int>(objects.size()));
        progress->Start();
    }
    // The progress dialog lets events run: nothing may change or close the photo meanwhile.
    const TInputBlocker blocker;
    const QImage output = TCompositeRenderer::Render(
        FPicture.Full(), FPicture.BlackWhite(), FPicture.Threshold(), DisplayRect(), objects,
        [&progress] {
            if (progress)
                progress->Step();
        });
    TCompositeRenderer::Write(output, target);
    // Reached only if the picture was written; an exception from Write leaves the photo-info file
    // untouched.
    WritePhotoInfo(target, FPhotoInfo);
    return true;
}

void TClientImageCard::RotatePhoto(int degrees) {
    FPicture.Rotate(degrees);
    // A quarter turn of 800 x 600 gives 600 x 800; when the shown size differs from before,
    // ShowFullPicture also replaces the display control.
    ShowFullPicture();
}

void TClientImageCard::MirrorPhoto(QChar direction) {
    FPicture.Mirror(direction);
    ShowFullPicture();
}

void TClientImageCard::ResizeImage(int width, int height) {
    // A refused size throws before anything is redrawn, so the display stays as it was.
    if (!FPicture.Resize(QSize(width, height)))
        throw EImageError(
            QStringLiteral("Photo size %1 x %2 is not allowed").arg(width).arg(height));
    ShowFullPicture();
    // A new display control lies on top of its siblings and would cover the objects on the card,
    // so it goes back to the bottom.
    DoSendToBack();
}

void TClientImageCard::FillBackground(const QColor& colour) {
    FPicture.FillBackground(colour);
    ShowFullPicture();
}

void TClientImageCard::SetBlackWhite(bool blackWhite) {
    FPicture.SetBlackWhite(blackWhite);
    ShowFullPicture();
}

// Undo takes the same way as an edit: the shown copy and its fit are rebuilt from the restored
// picture rather than stored with it.
void TClientImageCard::RestorePicture(const TCardPicture::TSnapshot& snapshot) {
    FPicture.Restore(snapshot);
    ShowFullPicture();
}
