#pragma once

#include <QWidget>

class QLabel;
class TButtonPanel;

// The configuration window: borderless and black, the screensaver's picture, the maker's web
// address and OK. OK or any key closes it.
class TCfgFrm : public QWidget {
    Q_OBJECT

public:
    explicit TCfgFrm(QWidget* parent = nullptr);
    TButtonPanel* OKButton() const { return btnOK; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* imPicture;
    QLabel* lbWebAddress;
    TButtonPanel* btnOK;
};
