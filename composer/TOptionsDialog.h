#pragma once

#include "THICSelectWindow.h"
#include "TOptionsRules.h"
#include "balloons/TClientTextBalloon.h"
#include "imagecard/TImageCard.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TImageBaloon;

// "Object properties": the one tool window that shows and edits the selected object of the
// active photo window: text, font, tail direction, corner rounding, colours and transparency.
// The photo window hands it every newly selected object; the balloon popup menu opens its
// pages and buttons.
class TOptionsDialog : public QWidget {
    Q_OBJECT

public:
    using TDeleteEvent = std::function<void()>;
    // How the photo window hears of the dialog's edits, to record them for undo.
    struct TEditHooks {
        // After the object changed: a name for the step and its merge kind.
        std::function<void(TClientTextBalloon* object, const QString& text, int merge)> Edited;
        // Turns or flips a picture object (codes of the rotate dialog); without it the
        // dialog turns the picture itself.
        std::function<void(TImageBaloon* picture, int code)> TurnPicture;
    };

    explicit TOptionsDialog(QWidget* parent = nullptr);
    ~TOptionsDialog() override;

    // The program's instance, created on first use and destroyed with the application.
    static TOptionsDialog& Global();
    static void CreateGlobal();
    // Hides the program's instance if there is one.
    static void HideGlobal();
    static bool GlobalVisible();
    // Loads the object again when the program's instance shows it (undo changed it).
    static void ReloadGlobal(TClientTextBalloon* object);

    // Loads the object (none disables everything) with the frame, card and delete callback of
    // its photo window, and shows the dialog; focusMemo puts the keyboard into the memo.
    void ShowObject(TClientTextBalloon* object, THICSelectWindow* frame, TImageCard* card,
                    TDeleteEvent onDelete, bool focusMemo = true, TEditHooks hooks = {});
    TClientTextBalloon* Object() const { return FObject; }

    // What the balloon popup menu opens.
    void EditText();          // "Text...": an input box whose answer goes to the memo
    void ChooseFont();        // "Font..."
    void ChooseColor();       // "Color..."
    void ChooseLineColor();   // "Linecolor..."
    void ToggleTransparent(); // "Transparent"
    // What the picture popup menu opens.
    void RotateAndSwap();       // "Rotate and swap...": the Rotate button
    void Scale();               // "Scale...": the Scale button
    void PictureTransparency(); // "Transparent" of a picture: the "Transp..." button

    QTabWidget* Pages;
    QPlainTextEdit* memo;
    QPushButton* btnFont;
    QSlider* tbShape;
    QPushButton* btnColor;
    QPushButton* btnLine;
    QCheckBox* cbBorder;
    QPushButton* btnScale;
    QPushButton* btnRotate;
    QPushButton* btnTransp;
    QCheckBox* cbTransparent;
    // By TBalloonFocus, laid out top row, middle row, bottom row.
    std::array<QToolButton*, 9> btnDirections{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CreateTextPage();
    QWidget* CreateShapePage();
    QWidget* CreateOptionsPage();
    void Load(TClientTextBalloon* object);
    void SetControlsEnabled(const TOptionsRules::TControls& controls);
    // Delete in the dialog while the memo is empty deletes the object; true when handled.
    bool DeleteKey();

    void memoChange();
    void DirectionClick(int focus);
    void btnFontClick();
    void btnColorClick();
    void btnLineClick();
    void cbBorderClick();
    void cbTransparentClick();
    void tbShapeChange(int value);
    void btnScaleClick();
    void btnRotateClick();
    void btnTranspClick();
    void Edited(const QString& text, int merge = 0);
    void Reattach();

    QPointer<TClientTextBalloon> FObject;
    QPointer<THICSelectWindow> FFrame;
    QPointer<TImageCard> FCard;
    TDeleteEvent FOnDelete;
    TEditHooks FHooks;
    bool FLoading = false;
};
