/*
 * Shows a modal message with a picture and a row of buttons, and returns a number for the choice
 * made. Execute() sets up picture, text and buttons, runs the dialog, then clears what belonged to
 * that call. While it runs, ButtonClick() and keyPressEvent() store the outcome in FResult and
 * close the dialog. The static helpers share one instance, made on first use if the program has
 * not created it already.
 */
#include "TMessageDialog.h"

#include "CommonForms.h"
#include "ModalRunner.h"
#include "TFormPosition.h"
#include "TMessageButtonSet.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int FormWidth = 322;
// Only the size at construction; Execute() and showEvent() set the real height.
constexpr int DesignHeight = 90;
constexpr int HeightWithButtons = 125;
constexpr int HeightWithoutButtons = 103;
constexpr int PictureSize = 32;

// The "message" picture is our own: a smiling face.
QPixmap HappyPicture() {
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 80, 0), 1.5));
    painter.setBrush(QColor(255, 214, 40));
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    painter.setBrush(QColor(60, 40, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(9, 9, 4, 6));
    painter.drawEllipse(QRectF(19, 9, 4, 6));
    painter.setPen(QPen(QColor(60, 40, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc runs
    // from 200 to 340 degrees, through the bottom at 270, which makes it a smile.
    painter.drawArc(QRectF(8, 10, 16, 14), 200 * 16, 140 * 16);
    return picture;
}

QPixmap StandardPicture(QStyle::StandardPixmap which) {
    return QApplication::style()->standardIcon(which).pixmap(PictureSize, PictureSize);
}

// Returns a reference to the pointer, so that CreateGlobal() can set it and DestroyGlobal() can
// clear it.
TMessageDialog*& GlobalInstance() {
    static TMessageDialog* instance = nullptr;
    return instance;
}

// Widgets must go before the application does; post routines run at the start of
// ~QApplication, a static destructor would run after it.
void DestroyGlobal() {
    delete GlobalInstance();
    // Cleared so that GlobalInstance() does not go on pointing at a deleted dialog.
    GlobalInstance() = nullptr;
}
} // namespace

TMessageDialog::TMessageDialog(TVariant variant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , FVariant(variant) {
    setWindowTitle(QStringLiteral("Melding!"));
    setFixedSize(FormWidth, DesignHeight);
    // All four pictures are made once, hidden and on the same spot; SetKind() shows at most one of
    // them.
    imOther = CreatePicture(StandardPicture(QStyle::SP_MessageBoxInformation));
    imOther->setObjectName(QStringLiteral("imOther"));
    imWarning = CreatePicture(StandardPicture(QStyle::SP_MessageBoxWarning));
    imWarning->setObjectName(QStringLiteral("imWarning"));
    imError = CreatePicture(StandardPicture(QStyle::SP_MessageBoxCritical));
    imError->setObjectName(QStringLiteral("imError"));
    imHappy = CreatePicture(HappyPicture());
    imHappy->setObjectName(QStringLiteral("imHappy"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    // Texts with paths and addresses are there to be copied.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (variant == mvStandard)
        Label1->setGeometry(48, 11, 233, 62);
    else
        Label1->setGeometry(48, 24, 233, 41);
}

QLabel* TMessageDialog::CreatePicture(const QPixmap& picture) {
    auto* image = new QLabel(this);
    image->setAttribute(Qt::WA_TranslucentBackground);
    // An icon may supply a pixmap smaller than the size asked for; scaling makes it fill the
    // label.
    image->setScaledContents(true);
    image->setPixmap(picture);
    image->setGeometry(16, 10, PictureSize, PictureSize);
    image->hide();
    return image;
}

void TMessageDialog::SetKind(int kind) {
    // The dialog is reused, so the picture of the previous call must be hidden and the starting
    // position restored before another is chosen.
    for (QLabel* picture : {imOther, imWarning, imError, imHappy}) {
        picture->hide();
        picture->move(16, 10);
    }
    QLabel* shown = nullptr;
    bool fitAspect = false;
    switch (kind) {
    case mkInformation:
    case mkQuestion:
        setWindowTitle(QStringLiteral("Information"));
        shown = imOther;
        fitAspect = true;
        break;
    case mkError:
        setWindowTitle(QStringLiteral("Error message"));
        shown = imError;
        fitAspect = true;
        break;
    case mkAttention:
        setWindowTitle(QStringLiteral("Attention"));
        shown = imWarning;
        break;
    case mkMessage:
        setWindowTitle(QStringLiteral("Message"));
        shown = imHappy;
        break;
    default: // caption unchanged, no picture
        // The title is then "Melding!" on a first call, and later the one Execute() put back after
        // the previous message.
        return;
    }
    if (fitAspect)
        FitImageAspect(shown, shown->pixmap().size());
    shown->show();
}

int TMessageDialog::Execute(const QString& text, int kind, int defaultButton, int buttons) {
    SetKind(kind);
    // Must come before the buttons are placed, because their positions are computed from width()
    // and height().
    setFixedSize(FormWidth, HeightWithButtons);
    FButtonSet = buttons;
    // Stays -1 when the dialog is closed by its title bar or Escape, since neither stores a
    // result.
    FResult = mrNone;
    Label1->setText(text);

    const std::vector<int> indices = TMessageButtonSet::Indices(buttons);
    const int count = static_cast<int>(indices.size());
    for (int k = 1; k <= count; ++k) {
        // Position() counts buttons from 1, the vector from 0. Set 9 (Yes and OK) gives indices 0
        // and 3, shown as k = 1 and k = 2.
        const int index = indices[k - 1];
        auto* button = new QPushButton(
            TMessageButtonSet::Caption(index, FCustomCaption, FVariant == mvScreensaver), this);
        // The tag carries the button index to the default search below and to ButtonClick().
        button->setProperty("tag", index);
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(
            QRect(TMessageButtonSet::Position(width(), height(), count, k),
                  QSize(TMessageButtonSet::ButtonWidth, TMessageButtonSet::ButtonHeight)));
        connect(button, &QPushButton::clicked, this, &TMessageDialog::ButtonClick);
        button->show();
        FButtons.push_back(button);
    }
    // The default button also takes the focus: a focused button answers Enter, and the first
    // button (often Yes) must not win over a "No" default.
    for (QPushButton* button : FButtons) {
        // dbNone is 4, the index of the empty button, so it matches nothing unless the set
        // contains mbEmpty.
        if (button->property("tag").toInt() == defaultButton) {
            button->setDefault(true);
            button->setFocus();
        }
    }

    // The buttons, the custom handler and FResult are in use until this returns, so the clearing
    // has to follow it.
    RunModal(*this);

    ClearButtons();
    setWindowTitle(FVariant == mvScreensaver ? QStringLiteral("Bericht")
                                             : QStringLiteral("Message"));
    // Caption and handler last for one call: set them again before each Execute() that shows the
    // custom button, or it has no text and simply closes the dialog with 5.
    FCustomCaption.clear();
    FOnCustomButton = nullptr;
    return FResult;
}

// Called from Execute() once the dialog has finished, not from ButtonClick(): a button must not be
// deleted while its own clicked signal is still running. Deleting a button also removes it from
// the dialog's children, so it is not deleted twice.
void TMessageDialog::ClearButtons() {
    for (QPushButton* button : FButtons)
        delete button;
    FButtons.clear();
}

void TMessageDialog::ButtonClick() {
    // sender() is null when the slot is called directly instead of by a signal; nothing happens
    // then.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const int index = button->property("tag").toInt();
    if (index == TMessageButtonSet::biCustom && FOnCustomButton) {
        // Copy: the handler may replace itself.
        const TCustomButtonEvent handler = FOnCustomButton;
        handler(*button);
        // Neither FResult nor accept() is touched, which is what keeps the dialog open.
        return;
    }
    // Index and result differ: Cancel has tag 2 and returns 3.
    FResult = TMessageButtonSet::Result(index);
    accept();
}

void TMessageDialog::showEvent(QShowEvent* event) {
    // The size is settled before centring, which uses the form's rectangle. The lower height
    // applies when the dialog is shown outside Execute(), with no buttons.
    setFixedSize(FormWidth, FButtons.empty() ? HeightWithoutButtons : HeightWithButtons);
    TFormPosition::CentreOnScreen(*this);
    QDialog::showEvent(event);
    // The offscreen platform of the tests has no stacking order and warns on raise().
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
}

void TMessageDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        for (QPushButton* button : FButtons) {
            if (button->isDefault() && button->isVisible()) {
                // QDialog answers Enter by clicking the default button, so the result comes
                // through ButtonClick().
                QDialog::keyPressEvent(event);
                return;
            }
        }
        // Enter reached the form itself: Yes when the set offers it.
        if (FButtonSet & mbYes) {
            FResult = mrYes;
            accept();
        }
        // Without Yes in the set, Enter is swallowed here and the dialog stays open.
        return;
    }
    QDialog::keyPressEvent(event);
}

TMessageDialog& TMessageDialog::Global() {
    // A program that wants another variant must call CreateGlobal() before its first message, or
    // the standard one is made here.
    if (!GlobalInstance())
        CreateGlobal(mvStandard);
    return *GlobalInstance();
}

void TMessageDialog::CreateGlobal(TVariant variant) {
    // The first variant stays; a later call with a different one has no effect.
    if (GlobalInstance())
        return;
    GlobalInstance() = new TMessageDialog(variant);
    qAddPostRoutine(DestroyGlobal);
}

int TMessageDialog::ShowError(const QString& text) {
    // The default is an index and the set holds bits: dbOK is 3 and mbOK is 1 << 3 = 8.
    return Global().Execute(text, mkError, dbOK, mbOK);
}

int TMessageDialog::ShowInformation(const QString& text, int kind) {
    return Global().Execute(text, kind, dbOK, mbOK);
}

bool TMessageDialog::AskYesNo(const QString& text, int kind, int defaultButton) {
    // No and closing without a button (-1) both give false.
    return Global().Execute(text, kind, defaultButton, mbYesNo) == mrYes;
}

int TMessageDialog::AskYesNoCancel(const QString& text) {
    return Global().Execute(text, mkQuestion, dbNone, mbYesNoCancel);
}
