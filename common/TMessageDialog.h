#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

// The suite's message box: a text, a picture by kind and a set of buttons in, a number out
// (1 Yes, 2 No, 3 Cancel, 4 OK, 5 custom, -1 closed without a button). One global instance
// serves every window; code that runs before it exists may create its own.
class TMessageDialog : public QDialog {
    Q_OBJECT

public:
    enum TMessageKind {
        mkInformation = 0,
        mkError = 1,
        mkQuestion = 2,
        mkAttention = 3,
        mkMessage = 4,
    };
    // Bit values of the button set and the common sets.
    enum TButtonBits {
        mbYes = 1,
        mbNo = 2,
        mbCancel = 4,
        mbOK = 8,
        mbEmpty = 16,
        mbCustom = 32,
        mbYesNo = 3,
        mbYesNoCancel = 7,
        mbYesNoCustom = 35,
    };
    // Default button indices; dbNone (the never requested empty button) means none.
    enum TDefaultButton { dbYes = 0, dbNo = 1, dbCancel = 2, dbOK = 3, dbNone = 4 };
    enum TResult { mrNone = -1, mrYes = 1, mrNo = 2, mrCancel = 3, mrOK = 4, mrCustom = 5 };
    // The player and the screensaver place the label lower; the screensaver speaks Dutch.
    enum TVariant { mvStandard, mvPlayer, mvScreensaver };
    // Called for a click on the custom button; the dialog stays open.
    using TCustomButtonEvent = std::function<void(QPushButton& button)>;

    explicit TMessageDialog(TVariant variant = mvStandard, QWidget* parent = nullptr);

    int Execute(const QString& text, int kind, int defaultButton, int buttons);

    QString CustomCaption() const { return FCustomCaption; }
    void SetCustomCaption(const QString& caption) { FCustomCaption = caption; }
    void SetOnCustomButton(TCustomButtonEvent handler) { FOnCustomButton = std::move(handler); }
    bool HasOnCustomButton() const { return static_cast<bool>(FOnCustomButton); }
    TVariant Variant() const { return FVariant; }
    // The buttons of the current call, in layout order (empty outside Execute).
    const std::vector<QPushButton*>& Buttons() const { return FButtons; }
    int Result() const { return FResult; }

    // The shared instance, created on first use and destroyed with the application.
    static TMessageDialog& Global();
    // Creates the shared instance of a program variant; call once at start.
    static void CreateGlobal(TVariant variant);

    // The call forms used across the suite, on the shared instance.
    static int ShowError(const QString& text);
    static int ShowInformation(const QString& text, int kind = mkInformation);
    // Yes/No question; true for Yes.
    static bool AskYesNo(const QString& text, int kind = mkQuestion, int defaultButton = dbYes);
    // Yes/No/Cancel without default: 1 Yes, 2 No, anything else Cancel.
    static int AskYesNoCancel(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void ButtonClick();

private:
    void SetKind(int kind);
    void ClearButtons();
    QLabel* CreatePicture(const QPixmap& picture);

    TVariant FVariant;
    QLabel* imOther;
    QLabel* imWarning;
    QLabel* imError;
    QLabel* imHappy;
    QLabel* Label1;
    std::vector<QPushButton*> FButtons;
    int FResult = mrNone;
    int FButtonSet = 0;
    QString FCustomCaption;
    TCustomButtonEvent FOnCustomButton;
};
