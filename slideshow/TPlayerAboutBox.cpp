/*
 * Builds a small dialog of fixed size, with its children placed by absolute coordinates. The
 * constructor does the work; the children belong to the dialog and are deleted with it. A click on
 * the link goes to ShellOpen, and OK closes the dialog through accept.
 */
#include "TPlayerAboutBox.h"

#include "PlayerPictures.h"

#include "common/PathRoutines.h"

#include <QLabel>
#include <QPushButton>

TPlayerAboutBox::TPlayerAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(300, 170);
    auto* picture = new QLabel(this);
    picture->setPixmap(PlayerPictures::AboutPicture(64));
    picture->setGeometry(16, 16, 64, 64);
    auto* name = new QLabel(QStringLiteral("Slydra"), this);
    // A copy of the label's own font, so the family stays and just weight and size change.
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPixelSize(24);
    name->setFont(bold);
    name->setGeometry(96, 16, 190, 32);
    auto* version = new QLabel(QStringLiteral("Version 1.6"), this);
    version->setGeometry(96, 52, 190, 20);
    auto* link = new QLabel(
        QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(HomePage)), this);
    link->setGeometry(96, 78, 190, 20);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // QLabel emits linkActivated only while it does not open external links itself, which is its
    // default.
    connect(link, &QLabel::linkActivated, this, [](const QString& address) { ShellOpen(address); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(112, 128, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
