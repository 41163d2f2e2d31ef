#pragma once

class QWidget;

// Where the suite's dialogs appear.
class TFormPosition {
public:
    // Centre of the screen the form is on, as the dialogs that say "centred" need; the
    // window system would otherwise choose.
    static void CentreOnScreen(QWidget& form);
};
