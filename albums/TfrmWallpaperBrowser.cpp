/*
 * Sends the user to a web page in their own browser and keeps a small window open meanwhile. The
 * address is held in FPage, which feeds the address box, the first opening in Execute and the
 * button that opens it again. Nothing comes back from the browser, so the user ends the window by
 * hand.
 */
#include "TfrmWallpaperBrowser.h"

#include "common/CommonForms.h"
#include "common/ModalRunner.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The parameter is moved into FPage before the body runs, so the body must use FPage: page no
// longer holds the address.
TfrmWallpaperBrowser::TfrmWallpaperBrowser(QString page, QWidget* parent)
    : QDialog(parent)
    , FPage(std::move(page)) {
    setObjectName(QStringLiteral("frmWallpaperBrowser"));
    setWindowTitle(QStringLiteral("Get my mobile wallpaper"));
    setFixedSize(312, 473);
    auto* lblInfo = new QLabel(
        QStringLiteral("The page of the mobile wallpaper service has opened in your web "
                       "browser. Follow its steps there to have the wallpaper sent to your "
                       "mobile phone.\n\nClose this window when you are done."),
        this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    // An address has no spaces to wrap at: a read-only box wraps it anywhere and lets the
    // user copy it.
    auto* lblPage = new QPlainTextEdit(FPage, this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setReadOnly(true);
    lblPage->setWordWrapMode(QTextOption::WrapAnywhere);
    // Keeps a long address from pushing the buttons out of the fixed window; the box scrolls
    // instead.
    lblPage->setMaximumHeight(80);
    auto* btnOpen = new QPushButton(QStringLiteral("Open the page again"), this);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    auto* btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(lblPage);
    layout->addStretch();
    layout->addWidget(btnOpen);
    layout->addWidget(btnClose);
    connect(btnOpen, &QPushButton::clicked, this, [this] { OpenWebAddress(FPage); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmWallpaperBrowser::Execute() {
    // Must come first: RunModal returns only when the window is closed, and the window's text says
    // that the page has already opened.
    OpenWebAddress(FPage);
    RunModal(*this);
}
