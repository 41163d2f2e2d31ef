/*
 * Builds a narrow, scrollable column of buttons that trigger existing actions. The constructor
 * walks a fixed table, asks the caller's lookup function for each action and has AddButton make a
 * button for it. The icons are painted in code at run time, the balloons by the same painter that
 * draws them on the photo. Afterwards the buttons follow their actions' enabled state, and
 * Button() finds one by its action's name.
 */
#include "TFEditOptionsDialog.h"

#include "balloons/TBalloonPainter.h"

#include <QAction>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int GlyphSize = 28;

// A balloon of the kind, drawn at twice the size by the routine that draws it on the photo
// and smoothed down to the glyph.
QIcon BalloonGlyph(TBalloonType type, TBalloonFocus focus, const QString& text) {
    constexpr int scale = 2;
    QImage image(GlyphSize * scale, GlyphSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    TBalloonModel model;
    model.SetBalloonFocus(bfNone);
    model.SetBalloonType(type);
    model.SetBalloonFocusSize(type == btText ? 0 : 10);
    model.SetCornerDegree(24);
    model.SetLineWidth(3);
    // The canvas is 56 pixels wide. A text balloon gets a body of 52 by 52; the others get 42 by
    // 31 (42 * 3 / 4, rounded down), which leaves room for the pointer.
    const int body = GlyphSize * scale - (type == btText ? 4 : 14);
    model.SetBounds(QRect(0, 0, body, type == btText ? body : body * 3 / 4));
    model.SetBalloonFocus(focus);
    model.SetBalloonColor(Qt::white);
    model.SetTransparent(type == btText);
    model.SetText(text);
    QPainter painter(&image);
    TMemValue cache;
    TBalloonPainter::PrepareScreen(painter, model);
    // Read back from the model rather than taken from body, so that the size left by all the
    // setters is the one centred. Bounds of 42 by 31 would start at (7, 12).
    const QSize size = model.Bounds().size();
    const QPoint at((image.width() - size.width()) / 2, (image.height() - size.height()) / 2);
    TBalloonPainter::Paint(painter, QRect(at, size), model, cache);
    // Painting must be finished before the image is read for scaling.
    painter.end();
    return QIcon(QPixmap::fromImage(
        image.scaled(GlyphSize, GlyphSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QIcon DeleteGlyph() {
    QPixmap pixmap(GlyphSize, GlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The ends stay 6 pixels inside the glyph, which leaves room for the thick pen and its round
    // caps.
    painter.drawLine(6, 6, GlyphSize - 6, GlyphSize - 6);
    painter.drawLine(GlyphSize - 6, 6, 6, GlyphSize - 6);
    return QIcon(pixmap);
}

// A small landscape: a photo; with a folder tab: a picture from a file.
QIcon PictureGlyph(bool file) {
    QPixmap pixmap(GlyphSize, GlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect frame(3, 6, GlyphSize - 6, GlyphSize - 12);
    if (file) {
        painter.setBrush(QColor(230, 190, 90));
        painter.setPen(QColor(150, 110, 30));
        // Drawn before the frame, which starts at y = 6 and covers the tab's lower part, so that
        // the tab seems to stick out from behind.
        painter.drawRect(QRect(3, 3, 10, 5));
    }
    painter.setBrush(QColor(150, 200, 240));
    painter.setPen(Qt::black);
    painter.drawRect(frame);
    painter.setBrush(QColor(60, 150, 60));
    painter.setPen(Qt::NoPen);
    // The points keep within the frame's outline: the base lies at y = 21, one pixel above the
    // lower line at 22. drawPolygon closes the shape by itself.
    const QPoint hills[4] = {QPoint(4, GlyphSize - 7), QPoint(12, 12), QPoint(18, 17),
                             QPoint(GlyphSize - 4, GlyphSize - 7)};
    painter.drawPolygon(hills, 4);
    painter.setBrush(QColor(250, 210, 40));
    painter.drawEllipse(QPoint(GlyphSize - 9, 11), 3, 3);
    return QIcon(pixmap);
}

} // namespace

TFEditOptionsDialog::TFEditOptionsDialog(const std::function<QAction*(const QString&)>& actionOf,
                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("EditOptionsDialog"));
    setFixedWidth(PaletteWidth);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the box take the width of the view, so the buttons can be centred in it.
    scroll->setWidgetResizable(true);
    auto* box = new QWidget(scroll);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    struct TEntry {
        const char* Action;
        const char* Caption; // nullptr: the action's own
        QIcon Icon;
    };
    // The order here is the order on screen. The names have to match those the lookup function
    // knows.
    const TEntry entries[] = {
        {"actDeleteObject", "Delete", DeleteGlyph()},
        {"actAddTalkBalloon", "Talk", BalloonGlyph(btTalk, bfBottom, QString())},
        {"actAddScreemBalloon", "Stress", BalloonGlyph(btScreem, bfNone, QString())},
        {"actAddThinkBalloon", "Think", BalloonGlyph(btThink, bfBottomRight, QString())},
        {"actAddTextBalloon", "Text", BalloonGlyph(btText, bfNone, QStringLiteral("Aa"))},
        {"actImportPhotos", "Photos", PictureGlyph(false)},
        {"actAddPicture", nullptr, PictureGlyph(true)},
    };
    for (const TEntry& entry : entries) {
        QAction* action = actionOf(QLatin1String(entry.Action));
        // An unknown action is left out without a gap, so a caller can offer fewer buttons by
        // returning null.
        if (!action)
            continue;
        // The "&" that marks a shortcut letter in menus would otherwise count as caption text.
        // text() returns a copy, so the action keeps its own.
        const QString caption = entry.Caption ? QString::fromLatin1(entry.Caption)
                                              : action->text().remove(QLatin1Char('&'));
        column->addWidget(AddButton(box, action, caption, entry.Icon), 0, Qt::AlignHCenter);
    }
    // Takes up the spare height below, which keeps the buttons together at the top.
    column->addStretch();
    scroll->setWidget(box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QToolButton* TFEditOptionsDialog::AddButton(QWidget* box, QAction* action, const QString& caption,
                                            const QIcon& icon) {
    auto* button = new QToolButton(box);
    // Replaces the three-letter prefix: "actAddPicture" gives "btnAddPicture".
    button->setObjectName(QStringLiteral("btn") + action->objectName().mid(3));
    // The key that Button() searches by; it holds the action's full name.
    button->setProperty("actionName", action->objectName());
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(GlyphSize, GlyphSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(true);
    button->setToolTip(action->toolTip());
    // enabledChanged reports later changes only, so the present state has to be copied once.
    button->setEnabled(action->isEnabled());
    // A plain button: an action-bound one would take the action's caption.
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
    // The caption must fit the button: a long one gets a smaller font.
    QFont small = button->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    // Shrinks in half-point steps until the caption leaves 4 pixels free. The lower limit ends the
    // loop for a caption that would not fit at all: from 7.2 points it stops at 4.7 at the latest.
    while (QFontMetrics(small).horizontalAdvance(caption) > ButtonSize - 4 &&
           small.pointSizeF() > 5)
        small.setPointSizeF(small.pointSizeF() - 0.5);
    button->setFont(small);
    return button;
}

QToolButton* TFEditOptionsDialog::Button(const QString& actionName) const {
    // The buttons lie deep inside the scroll area, which findChildren searches through. An action
    // that the constructor left out gives nullptr, so callers must check the result.
    for (QToolButton* button : findChildren<QToolButton*>())
        if (button->property("actionName").toString() == actionName)
            return button;
    return nullptr;
}
