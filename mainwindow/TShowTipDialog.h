#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRandomGenerator;

// "Tip!": one random start-up tip and the support text.
class TShowTipDialog : public QDialog {
    Q_OBJECT

public:
    explicit TShowTipDialog(QWidget* parent = nullptr);

    // Puts a tip chosen with random into the tip box and shows the dialog modally.
    void ShowRandomTip(QRandomGenerator& random);
    // Seeded from the system.
    void ShowRandomTip();
    bool ShowTipsAtStartup() const;
    QString TipText() const;
    QString SupportText() const;

private:
    QLabel* lblHeading;
    QLabel* lblTip;
    QLabel* lblSupport;
    QCheckBox* cbDontShow;
    QPushButton* btnOK;
};
