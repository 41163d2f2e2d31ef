#include "TFHelpWindow.h"

#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TFHelpWindow::TFHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , tbHelp(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Zeduda Kwinto Help"));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbHelp);
    // Links are followed by hand: anchors inside the page only, nothing is fetched.
    tbHelp->setOpenLinks(false);
    connect(tbHelp, &QTextBrowser::anchorClicked, this, &TFHelpWindow::tbHelpAnchorClicked);
}

void TFHelpWindow::ShowTopic(const QString& topic) {
    const QString file = HelpFileName();
    if (!QFileInfo(file).isFile()) {
        TMessageDialog::ShowError(QStringLiteral("Help file ") + file +
                                  QStringLiteral(" not found"));
        return;
    }
    // Shown first: scrolling to an anchor needs the laid-out page.
    show();
    raise();
    activateWindow();
    QUrl url = QUrl::fromLocalFile(file);
    if (!topic.isEmpty())
        url.setFragment(topic);
    if (tbHelp->source().adjusted(QUrl::RemoveFragment) != url.adjusted(QUrl::RemoveFragment))
        tbHelp->setSource(url);
    if (topic.isEmpty())
        tbHelp->moveCursor(QTextCursor::Start);
    else
        tbHelp->scrollToAnchor(topic);
    tbHelp->setProperty("topic", topic);
}

QString TFHelpWindow::CurrentTopic() const {
    return tbHelp->property("topic").toString();
}

void TFHelpWindow::tbHelpAnchorClicked(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && !link.fragment().isEmpty())
        ShowTopic(link.fragment());
    else if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
        ShellOpen(link.toString());
}

namespace {
QPointer<TFHelpWindow>& HelpWindow() {
    static QPointer<TFHelpWindow> window;
    return window;
}
} // namespace

TFHelpWindow& TFHelpWindow::Instance() {
    if (!HelpWindow())
        HelpWindow() = new TFHelpWindow();
    return *HelpWindow();
}

void TFHelpWindow::DestroyInstance() {
    delete HelpWindow().data();
}

void TFHelpWindow::ShowHelpTopic(const QString& topic) {
    Instance().ShowTopic(topic);
}
