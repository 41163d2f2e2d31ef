/*
 * Shows the properties of one selected object and writes each change straight into it. ShowObject
 * stores the object with its frame, photo card and callbacks, then Load fills the controls. From
 * there a handler changes the object, attaches the frame again where the bounds may differ, and
 * reports the finished edit through Edited. FLoading keeps Load's own control changes from being
 * taken for edits. The static methods work on a single shared instance, which is created on demand
 * and destroyed with the application.
 */
#include "TOptionsDialog.h"

#include "TFontChoiceDialog.h"
#include "THICSelectWindow.h"
#include "TImageOptions.h"
#include "TObjectStateCommand.h"
#include "TRotateDialog.h"
#include "TTransparentDialog.h"
#include "balloons/TImageBaloon.h"
#include "balloons/TTextBaloon.h"
#include "common/TMessageDialog.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/TFormPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns a reference to the pointer, so that creation and destruction can assign through it. It
// is null before the first creation and again after DestroyGlobal.
TOptionsDialog*& GlobalInstance() {
    static TOptionsDialog* instance = nullptr;
    return instance;
}

// Widgets must go before the application does.
void DestroyGlobal() {
    delete GlobalInstance();
    GlobalInstance() = nullptr;
}

// Focus doubles as the button's index in btnDirections, Glyph is the UTF-8 caption and Name ends
// the button's object name.
struct TDirection {
    TBalloonFocus Focus;
    const char* Glyph;
    const char* Name;
};
// The grid, top row first.
const TDirection Directions[9] = {
    {bfTopLeft, "\u2196", "TopLeft"},
    {bfTop, "\u2191", "Top"},
    {bfTopRight, "\u2197", "TopRight"},
    {bfLeft, "\u2190", "Left"},
    {bfNone, "\u00b7", "None"},
    {bfRight, "\u2192", "Right"},
    {bfBottomLeft, "\u2199", "BottomLeft"},
    {bfBottom, "\u2193", "Bottom"},
    {bfBottomRight, "\u2198", "BottomRight"},
};

// A colour from the system colour dialog, or an invalid colour when cancelled.
QColor AskColor(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    // Qt's own dialog is an ordinary widget that can be measured and centred before it is shown.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Over this tool window at the screen's edge it would hang off the screen.
    dialog.adjustSize();
    TFormPosition::CentreOnScreen(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return QColor();
    return dialog.selectedColor();
}

} // namespace

// The pages come first because Load and the event filter need their controls. Load(nullptr) then
// leaves the window with no object and the controls set for that case.
TOptionsDialog::TOptionsDialog(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , Pages(new QTabWidget(this)) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Object properties"));
    Pages->addTab(CreateTextPage(), QStringLiteral("Text"));
    Pages->addTab(CreateShapePage(), QStringLiteral("Shape"));
    Pages->addTab(CreateOptionsPage(), QStringLiteral("Options"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Pages);
    NormaliseFormFonts(this);
    resize(minimumSizeHint().expandedTo(QSize(209, 253)));
    // Keys of the whole dialog pass the Delete check first.
    memo->installEventFilter(this);
    Load(nullptr);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Uses the whole screen, with the window 50 pixels above its bottom edge. QRect's right
        // and bottom are one short of the real edge, hence the + 1: on a 1920 x 1080 screen at the
        // origin, a 209 x 253 window goes to 1711, 777.
        const QRect area = screen->geometry();
        move(area.right() + 1 - width(), area.bottom() + 1 - height() - 50);
    }
}

TOptionsDialog::~TOptionsDialog() = default;

TOptionsDialog& TOptionsDialog::Global() {
    if (!GlobalInstance())
        CreateGlobal();
    return *GlobalInstance();
}

// Does nothing when the instance exists, so the clean-up routine is registered once for each
// instance created.
void TOptionsDialog::CreateGlobal() {
    if (GlobalInstance())
        return;
    GlobalInstance() = new TOptionsDialog();
    // Qt runs this routine while the application object is being destroyed, when deleting a widget
    // is still possible.
    qAddPostRoutine(DestroyGlobal);
}

void TOptionsDialog::HideGlobal() {
    if (GlobalInstance())
        GlobalInstance()->hide();
}

bool TOptionsDialog::GlobalVisible() {
    return GlobalInstance() && GlobalInstance()->isVisible();
}

// Reloads only if the dialog is showing this very object; a change to another one leaves the
// controls alone. Load also goes back to the object's default page.
void TOptionsDialog::ReloadGlobal(TClientTextBalloon* object) {
    if (TOptionsDialog* dialog = GlobalInstance(); dialog && object && dialog->FObject == object)
        dialog->Load(object);
}

// The page is made without a parent; addTab in the constructor hands it to the tab widget, which
// then owns it. The same holds for the other two pages.
QWidget* TOptionsDialog::CreateTextPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral("Text"), page);
    memo = new QPlainTextEdit(group);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setMinimumSize(169, 89);
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    memo->setTabChangesFocus(true);
    btnFont = new QPushButton(QStringLiteral("Font"), group);
    btnFont->setObjectName(QStringLiteral("btnFont"));
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(memo);
    inner->addWidget(btnFont, 0, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    connect(memo, &QPlainTextEdit::textChanged, this, &TOptionsDialog::memoChange);
    connect(btnFont, &QPushButton::clicked, this, &TOptionsDialog::btnFontClick);
    return page;
}

QWidget* TOptionsDialog::CreateShapePage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral("Object"), page);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int i = 0; i < 9; ++i) {
        const TDirection& d = Directions[i];
        auto* button = new QToolButton(group);
        button->setObjectName(QStringLiteral("btnFocus") + QLatin1String(d.Name));
        button->setText(QString::fromUtf8(d.Glyph));
        button->setFixedSize(26, 22);
        // Entry 5, "Right", lands in row 1, column 2.
        grid->addWidget(button, i / 3, i % 3);
        // Stored by focus value, not by grid position, because SetControlsEnabled goes through the
        // slots by focus from 0 to 8. The nine table entries must therefore cover those values
        // exactly once.
        btnDirections[d.Focus] = button;
        const int focus = d.Focus;
        connect(button, &QToolButton::clicked, this, [this, focus] { DirectionClick(focus); });
    }
    tbShape = new QSlider(Qt::Horizontal, group);
    tbShape->setObjectName(QStringLiteral("tbShape"));
    tbShape->setRange(0, 160);
    tbShape->setValue(60);
    tbShape->setTickInterval(10);
    tbShape->setTickPosition(QSlider::TicksBelow);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(new QLabel(QStringLiteral("Direction :"), group));
    // The nine buttons together, as one compass.
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(grid);
    centred->addStretch();
    inner->addLayout(centred);
    inner->addWidget(new QLabel(QStringLiteral("Shape:"), group));
    inner->addWidget(tbShape);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    // Connected after setValue above, so the starting value does not reach the handler.
    connect(tbShape, &QSlider::valueChanged, this, &TOptionsDialog::tbShapeChange);
    return page;
}

QWidget* TOptionsDialog::CreateOptionsPage() {
    auto* page = new QWidget;
    auto* colors = new QGroupBox(QStringLiteral("Color"), page);
    btnColor = new QPushButton(QStringLiteral("Color"), colors);
    btnColor->setObjectName(QStringLiteral("btnColor"));
    btnLine = new QPushButton(QStringLiteral("Line"), colors);
    btnLine->setObjectName(QStringLiteral("btnLine"));
    cbBorder = new QCheckBox(QStringLiteral("Border"), colors);
    cbBorder->setObjectName(QStringLiteral("cbBorder"));
    auto* colorLayout = new QGridLayout(colors);
    colorLayout->addWidget(btnColor, 0, 0);
    colorLayout->addWidget(btnLine, 0, 1);
    colorLayout->addWidget(cbBorder, 1, 0, 1, 2);

    auto* advanced = new QGroupBox(QStringLiteral("Advanced"), page);
    btnScale = new QPushButton(QStringLiteral("Scale"), advanced);
    btnScale->setObjectName(QStringLiteral("btnScale"));
    btnRotate = new QPushButton(QStringLiteral("Rotate"), advanced);
    btnRotate->setObjectName(QStringLiteral("btnRotate"));
    btnTransp = new QPushButton(QStringLiteral("Transp..."), advanced);
    btnTransp->setObjectName(QStringLiteral("btnTransp"));
    btnTransp->setToolTip(QStringLiteral("Advanced transparent settings"));
    cbTransparent = new QCheckBox(QStringLiteral("Transparent"), advanced);
    cbTransparent->setObjectName(QStringLiteral("cbTransparent"));
    auto* advancedLayout = new QGridLayout(advanced);
    advancedLayout->addWidget(btnScale, 0, 0);
    advancedLayout->addWidget(btnRotate, 0, 1);
    advancedLayout->addWidget(btnTransp, 1, 0);
    advancedLayout->addWidget(cbTransparent, 1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(colors);
    layout->addWidget(advanced);
    connect(btnColor, &QPushButton::clicked, this, &TOptionsDialog::btnColorClick);
    connect(btnLine, &QPushButton::clicked, this, &TOptionsDialog::btnLineClick);
    // clicked comes only from the user, so setChecked on this box is silent. The Transparent box
    // uses toggled, which setChecked fires too; code that sets it must hold FLoading or block its
    // signals.
    connect(cbBorder, &QCheckBox::clicked, this, &TOptionsDialog::cbBorderClick);
    connect(cbTransparent, &QCheckBox::toggled, this, &TOptionsDialog::cbTransparentClick);
    connect(btnScale, &QPushButton::clicked, this, &TOptionsDialog::btnScaleClick);
    connect(btnRotate, &QPushButton::clicked, this, &TOptionsDialog::btnRotateClick);
    connect(btnTransp, &QPushButton::clicked, this, &TOptionsDialog::btnTranspClick);
    return page;
}

// Applies a ready set of flags and decides nothing itself; which controls an object may use comes
// from TOptionsRules.
void TOptionsDialog::SetControlsEnabled(const TOptionsRules::TControls& c) {
    memo->setEnabled(c.Memo);
    // A memo that takes no text looks like a button face.
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base,
                     QApplication::palette().color(c.Memo ? QPalette::Base : QPalette::Button));
    memo->setPalette(colours);
    tbShape->setEnabled(c.Slider);
    btnFont->setEnabled(c.Font);
    btnColor->setEnabled(c.Color);
    btnLine->setEnabled(c.Line);
    cbBorder->setEnabled(c.Border);
    btnScale->setEnabled(c.Scale);
    btnRotate->setEnabled(c.Rotate);
    btnTransp->setEnabled(c.Transp);
    cbTransparent->setEnabled(c.Transparent);
    for (int focus = 0; focus < 9; ++focus)
        btnDirections[focus]->setEnabled(c.Directions[focus]);
}

// Fills the controls from the object, or just disables them by the rules for no object when it is
// null. FLoading must stay set until the end: setPlainText and setChecked emit signals whose
// handlers would otherwise write back to the object and report edits nobody made.
void TOptionsDialog::Load(TClientTextBalloon* object) {
    FLoading = true;
    SetControlsEnabled(TOptionsRules::Enabled(TOptionsRules::okNone));
    FObject = object;
    cbBorder->setChecked(false);
    if (object) {
        memo->setPlainText(object->Text());
        // A text balloon's controls depend on its type and border; an object that is not a
        // TTextBaloon gets the picture rules.
        const auto* balloon = qobject_cast<TTextBaloon*>(object);
        if (balloon)
            SetControlsEnabled(TOptionsRules::Enabled(
                TOptionsRules::okBalloon, balloon->BalloonType(), balloon->BorderVisible()));
        else {
            SetControlsEnabled(TOptionsRules::Enabled(TOptionsRules::okPicture));
            cbBorder->setChecked(object->BorderVisible());
        }
        cbTransparent->setChecked(object->Transparent());
        // Text balloons open on the Text page, pictures on Options.
        Pages->setCurrentIndex(balloon ? 0 : 2);
    }
    FLoading = false;
}

// Replaces the frame, card and callbacks along with the object, so that a later edit never reports
// to the previous object's owner. The keyboard focus is taken only on request and only if the memo
// accepts text; the cursor then goes to the end of the text.
void TOptionsDialog::ShowObject(TClientTextBalloon* object, THICSelectWindow* frame,
                                TImageCard* card, TDeleteEvent onDelete, bool focusMemo,
                                TEditHooks hooks) {
    FFrame = frame;
    FCard = card;
    FOnDelete = std::move(onDelete);
    FHooks = std::move(hooks);
    Load(object);
    // Always on top: showing is enough.
    show();
    if (focusMemo && memo->isEnabled()) {
        activateWindow();
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
    }
}

// Call it after the object has changed, so that the hook finds the new state. merge is one of
// TObjectStateCommand's kinds and lets a run of similar edits become one undo step.
void TOptionsDialog::Edited(const QString& text, int merge) {
    if (FObject && FHooks.Edited)
        FHooks.Edited(FObject, text, merge);
}

void TOptionsDialog::Reattach() {
    // The control may have changed its size.
    if (FFrame && FObject)
        FFrame->Attach(FObject);
}

// Runs on each change of the memo's text, typed or set by EditText. Load's own filling is stopped
// by FLoading.
void TOptionsDialog::memoChange() {
    if (FLoading || !FObject)
        return;
    FObject->SetText(memo->toPlainText());
    Edited(QStringLiteral("Typing"), TObjectStateCommand::mgTyping);
}

// Returns true when the key has been used up. With text in the memo it returns false, so Delete
// goes on editing the text and cannot remove the object by accident.
bool TOptionsDialog::DeleteKey() {
    if (!memo->toPlainText().isEmpty() || !FOnDelete || !FObject)
        return false;
    // The photo window asks first; the callback may free the object and reload this dialog.
    const TDeleteEvent onDelete = FOnDelete;
    // Calls the local copy, which stays valid even if FOnDelete is replaced meanwhile. No member
    // is read after this call.
    onDelete();
    return true;
}

// The memo would consume Delete itself, so the key is caught before it gets there. Returning false
// passes it on to the memo as usual.
bool TOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        return DeleteKey();
    return QWidget::eventFilter(watched, event);
}

// Handles Delete when the focus is on a control that leaves the key unused, such as a button.
void TOptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && DeleteKey())
        return;
    QWidget::keyPressEvent(event);
}

void TOptionsDialog::DirectionClick(int focus) {
    if (!FObject)
        return;
    FObject->SetBalloonFocus(static_cast<TBalloonFocus>(focus));
    // The control grew or shrank around the new tail.
    Reattach();
    Edited(QStringLiteral("Direction"));
}

// FObject is tested again after the dialog, because other events are handled while it is open and
// the object may be gone by then. The other handlers that open a dialog do the same.
void TOptionsDialog::btnFontClick() {
    if (!FObject)
        return;
    TFontChoiceDialog dialog(this);
    dialog.SetBalloonFont(FObject->Font());
    dialog.adjustSize();
    TFormPosition::CentreOnScreen(dialog);
    if (RunModal(dialog) != QDialog::Accepted || !FObject)
        return;
    FObject->SetFont(dialog.BalloonFont());
    FObject->update();
    Edited(QStringLiteral("Font"));
}

// Choosing a fill colour also switches transparency off, as one edit.
void TOptionsDialog::btnColorClick() {
    if (!FObject)
        return;
    const QColor color = AskColor(this, FObject->BalloonColor());
    if (!color.isValid() || !FObject)
        return;
    FObject->SetBalloonColor(color);
    FObject->SetTransparent(false);
    {
        // Without the blocker the box would call cbTransparentClick and report a second edit,
        // "Transparency", next to "Color".
        const QSignalBlocker block(cbTransparent);
        cbTransparent->setChecked(false);
    }
    Edited(QStringLiteral("Color"));
}

void TOptionsDialog::btnLineClick() {
    if (!FObject)
        return;
    const QColor color = AskColor(this, FObject->LineColor());
    if (!color.isValid() || !FObject)
        return;
    FObject->SetLineColor(color);
    Edited(QStringLiteral("Line color"));
}

// The frame is attached again because the border can change the object's bounds.
void TOptionsDialog::cbBorderClick() {
    if (!FObject || !cbBorder->isEnabled())
        return;
    FObject->SetBorderVisible(cbBorder->isChecked());
    FObject->update();
    Reattach();
    Edited(QStringLiteral("Border"));
}

void TOptionsDialog::cbTransparentClick() {
    if (FLoading || !FObject)
        return;
    FObject->SetTransparent(cbTransparent->isChecked());
    Edited(QStringLiteral("Transparency"));
}

// Dragging the slider calls this for value after value; mgShape lets these edits merge into one
// undo step.
void TOptionsDialog::tbShapeChange(int value) {
    if (FLoading || !FObject)
        return;
    FObject->SetCornerDegree(value);
    Edited(QStringLiteral("Shape"), TObjectStateCommand::mgShape);
}

void TOptionsDialog::EditText() {
    if (!FObject)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Text"));
    dialog.setLabelText(QStringLiteral("Enter text"));
    dialog.setTextValue(FObject->Text());
    dialog.adjustSize();
    TFormPosition::CentreOnScreen(dialog);
    if (RunModal(dialog) != QDialog::Accepted || !FObject)
        return;
    Pages->setCurrentIndex(0);
    // Setting the memo is enough: its change signal runs memoChange, which updates the object and
    // reports the edit as typing.
    memo->setPlainText(dialog.textValue());
}

// Goes through the button, and click() does nothing on a disabled button. A command from outside
// therefore follows the same rules as the page. ChooseColor, ChooseLineColor, RotateAndSwap, Scale
// and PictureTransparency work this way too.
void TOptionsDialog::ChooseFont() {
    Pages->setCurrentIndex(0);
    btnFont->click();
}

void TOptionsDialog::ChooseColor() {
    Pages->setCurrentIndex(2);
    btnColor->click();
}

void TOptionsDialog::ChooseLineColor() {
    Pages->setCurrentIndex(2);
    btnLine->click();
}

// Flips the object's own state rather than the box's, and sets the box silently to match, so that
// one edit is reported.
void TOptionsDialog::ToggleTransparent() {
    if (!FObject)
        return;
    Pages->setCurrentIndex(2);
    const bool transparent = !FObject->Transparent();
    {
        const QSignalBlocker block(cbTransparent);
        cbTransparent->setChecked(transparent);
    }
    FObject->SetTransparent(transparent);
    Edited(QStringLiteral("Transparency"));
}

void TOptionsDialog::RotateAndSwap() {
    Pages->setCurrentIndex(2);
    btnRotate->click();
}

void TOptionsDialog::Scale() {
    Pages->setCurrentIndex(2);
    btnScale->click();
}

void TOptionsDialog::PictureTransparency() {
    Pages->setCurrentIndex(2);
    btnTransp->click();
}

// Works on pictures only. In "Scale photo" mode the two ticks add up: the original size is set
// first, then the proportions are fitted to that result.
void TOptionsDialog::btnScaleClick() {
    auto* picture = qobject_cast<TImageBaloon*>(FObject.data());
    if (!picture)
        return;
    TImageOptions dialog(this);
    dialog.SetSize(picture->width(), picture->height());
    if (!dialog.Execute() || !FObject)
        return;
    if (dialog.ChangeSize()) {
        picture->resize(dialog.ResultWidth(), dialog.ResultHeight());
    } else {
        const QSize own = picture->CurrentPicture().size();
        // Without a card both sizes are empty and the original size step is skipped.
        const QRect shown = FCard ? FCard->DisplayRect() : QRect();
        const QSize full = FCard ? FCard->FullPicture().size() : QSize();
        if (dialog.OriginalSizeChecked() && !own.isEmpty() && !shown.isEmpty() &&
            !full.isEmpty()) {
            if (own.width() <= full.width() && own.height() <= full.height()) {
                // The picture at its own resolution relative to the photo.
                const double scale = double(shown.width()) / full.width();
                // A photo 3200 wide shown 800 wide gives a scale of 0.25, so a 1600 x 1200 picture
                // becomes 400 x 300 on the panel.
                picture->resize(int(own.width() * scale), int(own.height() * scale));
            } else {
                TMessageDialog::ShowError(QStringLiteral(
                    "The original size is too large and will be adjusted to edited photosize"));
                const double pw = own.width();
                const double ph = own.height();
                // The longer side takes the displayed photo's length and the other follows: 6000 x
                // 3000 on a photo shown at 800 x 600 becomes 800 x 400. A square picture takes the
                // displayed height.
                if (own.width() > own.height())
                    picture->resize(shown.width(), int(ph / pw * shown.width()));
                else
                    picture->resize(int(pw / ph * shown.height()), shown.height());
            }
        }
        if (dialog.ScaleChecked())
            picture->FitToPictureAspect();
    }
    Reattach();
    Edited(QStringLiteral("Scale"));
}

// Result codes 1 and 2 flip the picture; codes from 3 up stand for code - 2 quarter turns. A text
// object changes only its rotation type, a picture its pixels.
void TOptionsDialog::btnRotateClick() {
    if (!FObject)
        return;
    auto* balloon = qobject_cast<TTextBaloon*>(FObject.data());
    auto* picture = qobject_cast<TImageBaloon*>(FObject.data());
    TRotateDialog dialog(this);
    // The balloon branch below handles only codes from 3 up, so flipping is not offered for
    // balloons.
    if (balloon)
        dialog.SetSwapAllowed(false);
    if (!dialog.Execute() || !FObject)
        return;
    const int code = dialog.ResultCode();
    if (balloon && balloon->BalloonType() == btText && code >= 3) {
        // The turns in clockwise order; the angle moves that many steps along.
        const TRotateType cycle[4] = {rtNone, rt270, rt180, rt90};
        int at = 0;
        // Stops at index 3 at the latest, so the lookup stays within the four entries.
        while (at < 3 && cycle[at] != balloon->RotateType())
            ++at;
        // From rt270 (index 1), code 4 gives (1 + 4 - 2) % 4 = 3, which is rt90. The remainder
        // wraps past the end: rt180 with code 5 gives index 1, rt270.
        balloon->SetRotateType(cycle[(at + code - 2) % 4]);
        Edited(QStringLiteral("Rotate"));
    } else if (picture) {
        // Qt stacks override cursors, so each one set needs its restore; a return added in between
        // would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A hook, when set, does the whole job and the picture is not changed here.
        if (FHooks.TurnPicture) {
            FHooks.TurnPicture(picture, code);
        } else if (code <= 2) {
            picture->Flip(code == 1 ? QLatin1Char('H') : QLatin1Char('V'));
        } else {
            // Code 3 turns once, code 4 twice.
            for (int turn = 0; turn < code - 2; ++turn)
                picture->RotateQuarter();
        }
        QApplication::restoreOverrideCursor();
    }
    if (FObject)
        FObject->update();
    // A quarter turn can swap width and height, so the handles are placed anew.
    Reattach();
}

// The dialog starts from the picture's present key point and tolerance; they are written back only
// on OK.
void TOptionsDialog::btnTranspClick() {
    auto* picture = qobject_cast<TImageBaloon*>(FObject.data());
    if (!picture)
        return;
    TTransparentDialog dialog(this);
    dialog.SetPicture(picture->SourceBitmap());
    dialog.SetTolerance(picture->KeyTolerance());
    dialog.SetPoint(QPoint(picture->KeyX(), picture->KeyY()));
    if (!dialog.Execute() || !FObject)
        return;
    picture->SetKey(dialog.Tolerance(), dialog.Point().x(), dialog.Point().y());
    picture->SetTransparent(dialog.Checked());
    {
        // The box follows what the object now reports, silently, so that the key and the
        // transparency count as one edit.
        const QSignalBlocker block(cbTransparent);
        cbTransparent->setChecked(picture->Transparent());
    }
    Edited(QStringLiteral("Transparency"));
}

