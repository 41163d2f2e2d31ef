#pragma once

#include <QDialog>

class QPushButton;

// "Installation completed": "Start program" (unless hidden by "-S") starts the installed
// program in its folder; "Close" closes. Any key acts as "Start program" while that button
// has the focus, else as "Close".
class TFStartProgramDialog : public QDialog {
    Q_OBJECT

public:
    TFStartProgramDialog(const QString& program, const QString& folder, bool showStartButton,
                         QWidget* parent = nullptr);

    bool StartButtonShown() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void btnStartClick();

private:
    QString FProgram;
    QString FFolder;
    QPushButton* btnStart;
    QPushButton* btnClose;
};
