/*
 * Edits a balloon font through a face box, four style boxes and a colour list, with a live sample.
 * SetBalloonFont keeps the given font and loads the controls; BalloonFont lays the controls'
 * values over that kept font. Each change of a control runs UpdateSample, which draws from the
 * same BalloonFont result the caller gets.
 */
#include "TFontChoiceDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// Value is 0xRRGGBB without alpha; QColor built from a QRgb ignores the alpha part and is opaque.
struct TNamedColor {
    const char* Name;
    QRgb Value;
};
// The sixteen colours font choosers offer.
const TNamedColor Colors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}
} // namespace

TFontChoiceDialog::TFontChoiceDialog(QWidget* parent)
    : QDialog(parent)
    , cbFace(new QFontComboBox(this))
    , cbBold(new QCheckBox(QStringLiteral("Bold"), this))
    , cbItalic(new QCheckBox(QStringLiteral("Italic"), this))
    , cbUnderline(new QCheckBox(QStringLiteral("Underline"), this))
    , cbStrikeOut(new QCheckBox(QStringLiteral("Strikeout"), this))
    , cbColor(new QComboBox(this))
    , lbSample(new QLabel(QStringLiteral("AaBbYyZz"), this)) {
    setWindowTitle(QStringLiteral("Font"));
    for (const TNamedColor& color : Colors)
        cbColor->addItem(Swatch(QColor(color.Value)), QString::fromLatin1(color.Name),
                         QColor(color.Value));
    lbSample->setAlignment(Qt::AlignCenter);
    lbSample->setMinimumHeight(48);
    lbSample->setFrameShape(QFrame::StyledPanel);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Font:"), cbFace);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : {cbBold, cbItalic, cbUnderline, cbStrikeOut})
        styles->addWidget(box);
    form->addRow(QStringLiteral("Style:"), styles);
    form->addRow(QStringLiteral("&Color:"), cbColor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lbSample);
    layout->addWidget(buttons);

    // Connected after the colour list is filled, because adding the first item already changes the
    // current index and would run UpdateSample early.
    connect(cbFace, &QFontComboBox::currentFontChanged, this, &TFontChoiceDialog::UpdateSample);
    for (QCheckBox* box : {cbBold, cbItalic, cbUnderline, cbStrikeOut})
        connect(box, &QCheckBox::toggled, this, &TFontChoiceDialog::UpdateSample);
    connect(cbColor, &QComboBox::currentIndexChanged, this, &TFontChoiceDialog::UpdateSample);
}

void TFontChoiceDialog::SetBalloonFont(const TBalloonFont& font) {
    // Set before the controls, since their signals run UpdateSample, which reads FGiven.
    FGiven = font;
    cbFace->setCurrentFont(QFont(font.Name));
    // Read back from the box, which may settle on another family than the one asked for. Comparing
    // with this tells a user's change from such a substitution.
    FGivenFace = cbFace->currentFont().family();
    cbBold->setChecked(font.Bold);
    cbItalic->setChecked(font.Italic);
    cbUnderline->setChecked(font.Underline);
    cbStrikeOut->setChecked(font.StrikeOut);
    int index = cbColor->findData(font.Color);
    if (index < 0) {
        // A colour outside the list gets an entry of its own: the first one lands at index 16,
        // after the sixteen named ones. Giving the same colour again finds that entry and adds
        // none.
        cbColor->addItem(Swatch(font.Color), QStringLiteral("Custom"), font.Color);
        index = cbColor->count() - 1;
    }
    cbColor->setCurrentIndex(index);
    // Needed even though the setters signal: controls that already had the right value stay
    // silent, and earlier signals saw a half-loaded font.
    UpdateSample();
}

QColor TFontChoiceDialog::ChosenColor() const {
    return cbColor->currentData().value<QColor>();
}

TBalloonFont TFontChoiceDialog::BalloonFont() const {
    // Starting from the given font keeps whatever it holds that has no control here.
    TBalloonFont font = FGiven;
    const QString face = cbFace->currentFont().family();
    if (face != FGivenFace)
        font.Name = face;
    font.Bold = cbBold->isChecked();
    font.Italic = cbItalic->isChecked();
    font.Underline = cbUnderline->isChecked();
    font.StrikeOut = cbStrikeOut->isChecked();
    font.Color = ChosenColor();
    return font;
}

void TFontChoiceDialog::UpdateSample() {
    // A fixed size for the sample, as the choice itself has none.
    QFont sample = BalloonFont().At(14);
    lbSample->setFont(sample);
    QPalette colours = lbSample->palette();
    // A QFont carries no colour, so the label's palette has to.
    colours.setColor(QPalette::WindowText, ChosenColor());
    lbSample->setPalette(colours);
}
