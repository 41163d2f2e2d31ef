#pragma once

#include <QWidget>

class QTextBrowser;

// The suite's help window: the help page of the program folder, scrolled to a topic.
class TFHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit TFHelpWindow(QWidget* parent = nullptr);

    // Shows the topic ("14", "15", ...) or, for an empty topic, the contents at the top.
    void ShowTopic(const QString& topic);
    QString CurrentTopic() const;
    QTextBrowser* Browser() const { return tbHelp; }

    // The program's one help window, made on first use; the viewer ShowHelp calls.
    static TFHelpWindow& Instance();
    static void ShowHelpTopic(const QString& topic);
    // Frees the window at program end (it has no parent to do it).
    static void DestroyInstance();

private slots:
    void tbHelpAnchorClicked(const QUrl& link);

private:
    QTextBrowser* tbHelp;
};
