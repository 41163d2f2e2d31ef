#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QSpinBox;
class TPlayerSettings;

// "Options": the display time per picture (1 to 60 seconds, changed with the arrows only)
// and the picture background, one of the 16 colours of the table. OK writes both to the
// player's settings file; Cancel writes nothing.
class TOptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit TOptionsDialog(const TPlayerSettings& settings, QWidget* parent = nullptr);

    int SelectedColor() const;
    void SetSelectedColor(int index);
    // Loads the time from the settings file ("6" when missing), shows the dialog modally and
    // answers whether it was closed with OK.
    bool Execute();

    QSpinBox* TimeField() const { return seTime; }
    QComboBox* ColorList() const { return cbBackground; }

private slots:
    void btnOKClick();

private:
    const TPlayerSettings& FSettings;
    QSpinBox* seTime;
    QComboBox* cbBackground;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
