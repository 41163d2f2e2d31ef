#include "TOptionsDialog.h"

#include "TFontChoiceDialog.h"
#include "THICSelectWindow.h"
#include "balloons/TTextBaloon.h"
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

TOptionsDialog*& GlobalInstance() {
    static TOptionsDialog* instance = nullptr;
    return instance;
}

// Widgets must go before the application does.
void DestroyGlobal() {
    delete GlobalInstance();
    GlobalInstance() = nullptr;
}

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
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Over this tool window at the screen's edge it would hang off the screen.
    dialog.adjustSize();
    TFormPosition::CentreOnScreen(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return QColor();
    return dialog.selectedColor();
}

} // namespace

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

void TOptionsDialog::CreateGlobal() {
    if (GlobalInstance())
        return;
    GlobalInstance() = new TOptionsDialog();
    qAddPostRoutine(DestroyGlobal);
}

void TOptionsDialog::HideGlobal() {
    if (GlobalInstance())
        GlobalInstance()->hide();
}

bool TOptionsDialog::GlobalVisible() {
    return GlobalInstance() && GlobalInstance()->isVisible();
}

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
        grid->addWidget(button, i / 3, i % 3);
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
    connect(cbBorder, &QCheckBox::clicked, this, &TOptionsDialog::cbBorderClick);
    connect(cbTransparent, &QCheckBox::toggled, this, &TOptionsDialog::cbTransparentClick);
    return page;
}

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
    // The scale, rotate and transparency dialogs are not in this build yet.
    btnScale->setEnabled(false);
    btnRotate->setEnabled(false);
    btnTransp->setEnabled(false);
    cbTransparent->setEnabled(c.Transparent);
    for (int focus = 0; focus < 9; ++focus)
        btnDirections[focus]->setEnabled(c.Directions[focus]);
}

void TOptionsDialog::Load(TClientTextBalloon* object) {
    FLoading = true;
    SetControlsEnabled(TOptionsRules::Enabled(TOptionsRules::okNone));
    FObject = object;
    cbBorder->setChecked(false);
    if (object) {
        memo->setPlainText(object->Text());
        const auto* balloon = qobject_cast<TTextBaloon*>(object);
        if (balloon)
            SetControlsEnabled(TOptionsRules::Enabled(
                TOptionsRules::okBalloon, balloon->BalloonType(), balloon->BorderVisible()));
        else {
            SetControlsEnabled(TOptionsRules::Enabled(TOptionsRules::okPicture));
            cbBorder->setChecked(object->BorderVisible());
        }
        cbTransparent->setChecked(object->Transparent());
        Pages->setCurrentIndex(balloon ? 0 : 2);
    }
    FLoading = false;
}

void TOptionsDialog::ShowObject(TClientTextBalloon* object, THICSelectWindow* frame,
                                TImageCard* card, TDeleteEvent onDelete, bool focusMemo) {
    FFrame = frame;
    FCard = card;
    FOnDelete = std::move(onDelete);
    Load(object);
    // Always on top: showing is enough.
    show();
    if (focusMemo && memo->isEnabled()) {
        activateWindow();
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
    }
}

void TOptionsDialog::memoChange() {
    if (!FLoading && FObject)
        FObject->SetText(memo->toPlainText());
}

bool TOptionsDialog::DeleteKey() {
    if (!memo->toPlainText().isEmpty() || !FOnDelete || !FObject)
        return false;
    // The photo window asks first; the callback may free the object and reload this dialog.
    const TDeleteEvent onDelete = FOnDelete;
    onDelete();
    return true;
}

bool TOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        return DeleteKey();
    return QWidget::eventFilter(watched, event);
}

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
    if (FFrame)
        FFrame->Attach(FObject);
}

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
}

void TOptionsDialog::btnColorClick() {
    if (!FObject)
        return;
    const QColor color = AskColor(this, FObject->BalloonColor());
    if (!color.isValid() || !FObject)
        return;
    FObject->SetBalloonColor(color);
    FObject->SetTransparent(false);
    const QSignalBlocker block(cbTransparent);
    cbTransparent->setChecked(false);
}

void TOptionsDialog::btnLineClick() {
    if (!FObject)
        return;
    const QColor color = AskColor(this, FObject->LineColor());
    if (color.isValid() && FObject)
        FObject->SetLineColor(color);
}

void TOptionsDialog::cbBorderClick() {
    if (!FObject || !cbBorder->isEnabled())
        return;
    FObject->SetBorderVisible(cbBorder->isChecked());
    FObject->update();
}

void TOptionsDialog::cbTransparentClick() {
    if (!FLoading && FObject)
        FObject->SetTransparent(cbTransparent->isChecked());
}

void TOptionsDialog::tbShapeChange(int value) {
    if (!FLoading && FObject)
        FObject->SetCornerDegree(value);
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
    memo->setPlainText(dialog.textValue());
}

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
}
