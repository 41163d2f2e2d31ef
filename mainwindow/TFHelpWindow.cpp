/*
 * Shows the help page in a text browser and moves it to the topic asked for. ShowHelpTopic gets
 * the shared window from Instance and calls ShowTopic, which checks the file, shows the window,
 * loads the page if needed and then scrolls. A clicked link comes back through
 * tbHelpAnchorClicked, where an anchor of the same page leads to ShowTopic again. The topic last
 * shown is kept as a property of the browser, from which CurrentTopic reads it.
 */
#include "TFHelpWindow.h"

#include "common/CommonForms.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TFHelpWindow::TFHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , tbHelp(new QTextBrowser(this))
    , btnClose(new QPushButton(QStringLiteral("Close"), this)) {
    setWindowTitle(QStringLiteral("Zeduda Kwinto Help"));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(tbHelp);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Links are followed by hand: anchors inside the page only, nothing is fetched.
    tbHelp->setOpenLinks(false);
    connect(tbHelp, &QTextBrowser::anchorClicked, this, &TFHelpWindow::tbHelpAnchorClicked);
    // Focus given to the window goes on to the browser, so the keys scroll the page at once.
    setFocusProxy(tbHelp);
}

void TFHelpWindow::ShowTopic(const QString& topic) {
    const QString file = HelpFileName();
    if (!QFileInfo(file).isFile()) {
        TMessageDialog::ShowError(QStringLiteral("Help file ") + file +
                                  QStringLiteral(" not found"));
        return;
    }
    // Shown first: scrolling to an anchor needs the laid-out page.
    if (!isVisible()) {
        // Placed only while hidden, so a window the user has moved stays where it is when another
        // topic is asked for.
        const QWidget* active = QApplication::activeWindow();
        PlaceOver(active && active != this ? active : parentWidget());
    }
    show();
    raise();
    activateWindow();
    QUrl url = QUrl::fromLocalFile(file);
    if (!topic.isEmpty())
        url.setFragment(topic);
    // Compared without fragments: going from topic 14 to 15 of the loaded page only scrolls and
    // does not load it again.
    if (tbHelp->source().adjusted(QUrl::RemoveFragment) != url.adjusted(QUrl::RemoveFragment))
        tbHelp->setSource(url);
    if (topic.isEmpty())
        tbHelp->moveCursor(QTextCursor::Start);
    else
        tbHelp->scrollToAnchor(topic);
    tbHelp->setProperty("topic", topic);
}

void TFHelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

QString TFHelpWindow::CurrentTopic() const {
    return tbHelp->property("topic").toString();
}

void TFHelpWindow::PlaceOver(const QWidget* anchor) {
    if (!anchor)
        return;
    // Client areas: the frame is not known before the first show.
    QRect place = geometry();
    place.moveCenter(anchor->geometry().center());
    if (const QScreen* screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // right() is the last pixel inside, hence the + 1: with a room of 0 to 1919 a window 640
        // wide gets a left edge of at most 1280. The inner qMax keeps the limits in order when the
        // window is wider than the room; it then starts at the room's left edge.
        place.moveLeft(
            qBound(room.left(), place.left(), qMax(room.left(), room.right() - place.width() + 1)));
        place.moveTop(
            qBound(room.top(), place.top(), qMax(room.top(), room.bottom() - place.height() + 1)));
    }
    setGeometry(place);
}

void TFHelpWindow::tbHelpAnchorClicked(const QUrl& link) {
    // The browser hands over links resolved against the page: an anchor of the page itself
    // arrives as the page's own address with a fragment.
    const QUrl page = tbHelp->source().adjusted(QUrl::RemoveFragment);
    const bool samePage =
        link.isRelative() ? link.path().isEmpty() : link.adjusted(QUrl::RemoveFragment) == page;
    // A link that fits neither branch, such as one to another local file, does nothing.
    if (samePage && !link.fragment().isEmpty())
        ShowTopic(link.fragment());
    else if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
        OpenWebAddress(link.toString());
}

namespace {
// The QPointer turns null when the window is deleted, so DestroyInstance may run without a window,
// and a later Instance makes a new one.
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
