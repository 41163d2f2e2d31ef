#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Lets the user pick one slideshow file (".QXV") of the program's SlideShow folder; Delete
// removes the selected file at once, without a question.
class TFSelectFileDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFSelectFileDialog(QWidget* parent = nullptr);

    bool Execute();

    void SetPrompt(const QString& prompt);
    QString SelectedName() const;
    QString HelpTopic() const { return FHelpTopic; }
    void SetHelpTopic(const QString& topic) { FHelpTopic = topic; }
    void SetDeleteVisible(bool visible);
    void SetOKCaption(const QString& caption);
    // The folder listed: ProgramFolder()/SlideShow, found without regard to case.
    static QString SlideshowFolder();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void lbFilesClick();
    void lbFilesDblClick();
    void btnOKClick();
    void btnDeleteClick();
    void btnHelpClick();

private:
    QLabel* imHeader;
    QLabel* lblPrompt;
    QListWidget* lbFiles;
    QPushButton* btnHelp;
    QPushButton* btnDelete;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    bool FSlideshowsListed = false;
    QString FHelpTopic;
    bool FResult = false;
};
