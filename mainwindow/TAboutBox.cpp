/*
 * Builds a fixed-size dialog whose widgets are its children and are placed by hand, with their
 * texts set in the constructor. OK closes it through accept. The web label is a rich-text link,
 * and a click on it reaches the slot, which opens HomePage.
 */
#include "TAboutBox.h"

#include "common/CommonForms.h"
#include "common/PathRoutines.h"

#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
    , lblProductName(new QLabel(QStringLiteral("Kwinto"), this))
    , lblEdition(new QLabel(QStringLiteral("Zeduda "), this))
    , lblVersion(new QLabel(QStringLiteral("Version 1.7"), this))
    , lblWebSite(new QLabel(this))
    , btnOK(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(300, 220);
    QFont bold = font();
    bold.setBold(true);
    lblEdition->setFont(bold);
    lblEdition->setGeometry(24, 24, 250, 30);
    // Copied from the bold font, so the product name is both bold and 6 points larger.
    QFont product = bold;
    product.setPointSize(product.pointSize() + 6);
    lblProductName->setFont(product);
    lblProductName->setGeometry(24, 64, 250, 34);
    lblVersion->setGeometry(24, 104, 250, 20);
    const QString address = QString::fromLatin1(HomePage);
    lblWebSite->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
    lblWebSite->setTextFormat(Qt::RichText);
    lblWebSite->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    lblWebSite->setGeometry(24, 130, 250, 20);
    // The label does not open links itself unless told to; it only emits linkActivated, so without
    // this connection a click would do nothing.
    connect(lblWebSite, &QLabel::linkActivated, this, &TAboutBox::lblWebSiteClick);
    btnOK->setDefault(true);
    btnOK->setGeometry(112, 176, 76, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    NormaliseFormFonts(this);
}

void TAboutBox::lblWebSiteClick(const QString& /*link*/) {
    // Only our own address is ever opened, whatever the label's text says.
    OpenWebAddress(QString::fromLatin1(HomePage));
}
