#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The suite's help window: the help page of the program folder, scrolled to a topic. Links
// inside the page go to their anchors; Escape and the Close button close it. It opens
// centred over the window the user was working in.
class TFHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit TFHelpWindow(QWidget* parent = nullptr);

    // Shows the topic ("14", "15", ...) or, for an empty topic, the contents at the top.
    void ShowTopic(const QString& topic);
    QString CurrentTopic() const;
    QTextBrowser* Browser() const { return tbHelp; }
    QPushButton* CloseButton() const { return btnClose; }

    // The program's one help window, made on first use; the viewer ShowHelp calls.
    static TFHelpWindow& Instance();
    static void ShowHelpTopic(const QString& topic);
    // Frees the window at program end (it has no parent to do it).
    static void DestroyInstance();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void tbHelpAnchorClicked(const QUrl& link);

private:
    // Centres the window over anchor, kept on anchor's screen.
    void PlaceOver(const QWidget* anchor);

    QTextBrowser* tbHelp;
    QPushButton* btnClose;
};
