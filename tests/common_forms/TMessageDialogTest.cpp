/*
 * Checks which number the message dialog returns for each way of answering, and how kind, button
 * mask and program variant shape the form. Buttons are chosen by a bit mask: 1 is Yes, 2 No, 4
 * Cancel, 8 OK and 32 the custom button. Execute builds the buttons, blocks until an answer and
 * then drops them, so a TModalHandler callback must give the answer and read the layout while the
 * dialog is open. Captions and handlers for the custom button are set before Execute and last for
 * one call.
 */
#include "common/TMessageDialog.h"
#include "support/TModalHandler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
enum class TAction { Click, Escape, EnterOnForm, EnterOnFocus, CloseBox };

// One way of answering and the code it must give. Yes, No, Cancel, OK and the custom button give 1
// to 5 in that order; closing without an answer gives -1.
struct TResultCase {
    // Becomes the last part of the test name, so it must be unique and, as googletest demands,
    // made of letters, digits and underscores.
    const char* Name;
    int Buttons;
    // Counts from 0 in the order of the result codes, so a default of 1 is No and Enter on it
    // gives 2. The cases that want no default button pass 4.
    int DefaultButton;
    TAction Action;
    const char* Caption; // for Click
    int Expected;
};

void Perform(QDialog& dialog, const TResultCase& c) {
    switch (c.Action) {
    case TAction::Click:
        TModalHandler::Click(dialog, QString::fromLatin1(c.Caption));
        break;
    case TAction::Escape:
        TModalHandler::Key(dialog, Qt::Key_Escape);
        break;
    case TAction::EnterOnForm:
        // Sent to the dialog itself and not to a focused button. With a Yes button in the mask the
        // form answers Yes, even when no button is the default.
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    case TAction::EnterOnFocus:
        TModalHandler::Key(dialog, Qt::Key_Return);
        break;
    case TAction::CloseBox:
        dialog.close();
        break;
    }
}

class MessageDialogResult : public testing::TestWithParam<TResultCase> {};

// Masks add up: 7 = 1 + 2 + 4 shows Yes, No and Cancel, and 35 = 1 + 2 + 32 shows Yes, No and the
// custom button. 24 = 8 + 16 adds a button without a caption to OK; it is found by its empty text
// and gives -1, the same as Escape.
const TResultCase ResultCases[] = {
    {"ok_clicked", 8, 3, TAction::Click, "OK", 4},
    {"ok_escape", 8, 3, TAction::Escape, "", -1},
    {"ok_enter_on_default", 8, 3, TAction::EnterOnFocus, "", 4},
    {"yesno_no_default_enter_on_form", 3, 4, TAction::EnterOnForm, "", 1},
    {"yesno_no_default_escape", 3, 4, TAction::Escape, "", -1},
    {"yesno_default_no_enter_gives_no", 3, 1, TAction::EnterOnFocus, "", 2},
    {"yesno_default_yes_enter_on_form", 3, 0, TAction::EnterOnForm, "", 1},
    {"yesnocancel_yes", 7, 4, TAction::Click, "Yes", 1},
    {"yesnocancel_no", 7, 4, TAction::Click, "No", 2},
    {"yesnocancel_cancel", 7, 4, TAction::Click, "Cancel", 3},
    {"yesnocancel_close_box", 7, 4, TAction::CloseBox, "", -1},
    {"custom_without_handler_closes", 35, 4, TAction::Click, "Later", 5},
    {"empty_button_gives_minus_one", 24, 3, TAction::Click, "", -1},
};

TEST_P(MessageDialogResult, ResultCodeOfTheAnswer) {
    const TResultCase& c = GetParam();
    TMessageDialog dialog;
    // Set for every row but only seen where the mask contains 32, as in the row that clicks
    // "Later".
    dialog.SetCustomCaption(QStringLiteral("Later"));
    TModalHandler modal({[&](QDialog& d) { Perform(d, c); }});
    EXPECT_EQ(dialog.Execute(QStringLiteral("Question?"), TMessageDialog::mkQuestion,
                             c.DefaultButton, c.Buttons),
              c.Expected);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, MessageDialogResult, testing::ValuesIn(ResultCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

struct TLayoutCase {
    int Buttons;
    QStringList Captions;
    std::vector<int> Lefts;
};

// With n buttons the step is 322 / (n + 1), rounded down, and button i, counted from 1, is centred
// on i steps: left = i * step - 40. For two buttons the step is 107, which gives 67 and 174. The
// top is 125 - 60 = 65.
TEST(MessageDialog, ButtonsSitOnEqualStepsOfTheFormWidth) {
    // 322 wide: steps of 161, 107 and 80 pixels; buttons 80 x 25 at height - 60.
    const TLayoutCase cases[] = {
        {8, {"OK"}, {121}},
        {3, {"Yes", "No"}, {67, 174}},
        {7, {"Yes", "No", "Cancel"}, {40, 120, 200}},
    };
    for (const TLayoutCase& c : cases) {
        TMessageDialog dialog;
        QStringList captions;
        std::vector<int> lefts;
        TModalHandler modal({[&](QDialog& d) {
            EXPECT_EQ(d.size(), QSize(322, 125));
            // The list must be read in here, because it is empty again once Execute has returned.
            for (QPushButton* button : dialog.Buttons()) {
                captions << button->text();
                lefts.push_back(button->x());
                EXPECT_EQ(button->y(), 65);
                EXPECT_EQ(button->size(), QSize(80, 25));
                EXPECT_TRUE(button->isVisible());
            }
            d.reject();
        }});
        dialog.Execute(QStringLiteral("x"), TMessageDialog::mkMessage, 4, c.Buttons);
        EXPECT_EQ(captions, c.Captions) << c.Buttons;
        EXPECT_EQ(lefts, c.Lefts) << c.Buttons;
        EXPECT_TRUE(dialog.Buttons().empty()) << "buttons live only during one call";
    }
}

TEST(MessageDialog, WithoutButtonsTheFormIsLower) {
    TMessageDialog dialog;
    int height = 0;
    TModalHandler modal({[&](QDialog& d) {
        height = d.height();
        d.reject();
    }});
    // With mask 0 there is no button to answer with, so the callback rejects the dialog and the
    // result is -1. The form is 22 pixels lower than the 125 it has with buttons.
    EXPECT_EQ(dialog.Execute(QStringLiteral("x"), TMessageDialog::mkMessage, 4, 0), -1);
    EXPECT_EQ(height, 103);
}

TEST(MessageDialog, KindChoosesCaptionAndPicture) {
    struct TKindCase {
        int Kind;
        const char* Caption;
        const char* Picture;
    };
    const TKindCase cases[] = {
        {TMessageDialog::mkInformation, "Information", "imOther"},
        {TMessageDialog::mkError, "Error message", "imError"},
        {TMessageDialog::mkQuestion, "Information", "imOther"},
        {TMessageDialog::mkAttention, "Attention", "imWarning"},
        {TMessageDialog::mkMessage, "Message", "imHappy"},
    };
    // One dialog serves every kind in turn, so a picture left visible by the previous call would
    // show up as a second entry in the list of shown pictures.
    TMessageDialog dialog;
    for (const TKindCase& c : cases) {
        QString caption;
        QStringList shown;
        TModalHandler modal({[&](QDialog& d) {
            caption = d.windowTitle();
            for (QLabel* label : d.findChildren<QLabel*>()) {
                // Picks the picture labels by the start of their object name. Visibility only
                // means something while the dialog is open.
                if (label->objectName().startsWith(QLatin1String("im")) && label->isVisible()) {
                    shown << label->objectName();
                    EXPECT_EQ(label->pos(), QPoint(16, 10));
                }
            }
            TModalHandler::Click(d, QStringLiteral("OK"));
        }});
        dialog.Execute(QStringLiteral("text"), c.Kind, 3, 8);
        EXPECT_EQ(caption, QLatin1String(c.Caption)) << c.Kind;
        EXPECT_EQ(shown, QStringList{QLatin1String(c.Picture)}) << c.Kind;
        EXPECT_EQ(dialog.windowTitle(), "Message") << "caption is reset on close";
    }
}

TEST(MessageDialog, UnknownKindKeepsTheCaptionAndShowsNoPicture) {
    TMessageDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Before"));
    QString caption;
    // Stays at -1 if the callback does not run, so that is not mistaken for zero pictures.
    int pictures = -1;
    QString text;
    TModalHandler modal({[&](QDialog& d) {
        caption = d.windowTitle();
        pictures = 0;
        for (QLabel* label : d.findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QLatin1String("im")) && label->isVisible())
                ++pictures;
            if (label->objectName() == QLatin1String("Label1"))
                text = label->text();
        }
        d.reject();
    }});
    // Kind 5 must match none of the known kinds, so the title set beforehand has to remain and the
    // text must still be shown.
    dialog.Execute(QStringLiteral("plain"), 5, 3, 8);
    EXPECT_EQ(caption, "Before");
    EXPECT_EQ(pictures, 0);
    EXPECT_EQ(text, "plain");
}

TEST(MessageDialog, CustomHandlerKeepsTheDialogOpenAndIsClearedAfterwards) {
    TMessageDialog dialog;
    int handled = 0;
    QString clicked;
    dialog.SetCustomCaption(QStringLiteral("More..."));
    // With a handler set, the custom button calls it and leaves the dialog open; without one, the
    // same mask closes with 5, as in the table of result cases.
    dialog.SetOnCustomButton([&](QPushButton& button) {
        ++handled;
        clicked = button.text();
    });
    bool openAfterCustom = false;
    TModalHandler modal({[&](QDialog& d) {
        TModalHandler::Click(d, QStringLiteral("More..."));
        openAfterCustom = d.isVisible();
        TModalHandler::Click(d, QStringLiteral("No"));
    }});
    // The later click on No decides the result, 2, and the custom click leaves no trace in it.
    EXPECT_EQ(dialog.Execute(QStringLiteral("Save?"), TMessageDialog::mkQuestion, 0, 35), 2);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(clicked, "More...");
    EXPECT_TRUE(openAfterCustom);
    // Caption and handler are both cleared when the dialog closes, so a caller has to set them
    // again before each call that uses them.
    EXPECT_TRUE(dialog.CustomCaption().isEmpty());
    EXPECT_FALSE(dialog.HasOnCustomButton());
}

TEST(MessageDialog, EnterReachingTheFormWithoutYesDoesNothing) {
    TMessageDialog dialog;
    bool openAfterEnter = false;
    // No button to take the focus, so Enter goes to the form itself.
    TModalHandler modal({[&](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Return);
        openAfterEnter = d.isVisible();
        // The -1 comes from this reject. The Enter before it found no Yes button and had to leave
        // the dialog open.
        d.reject();
    }});
    EXPECT_EQ(dialog.Execute(QStringLiteral("x"), TMessageDialog::mkQuestion, 4, 0), -1);
    EXPECT_TRUE(openAfterEnter);
}

TEST(MessageDialog, ProgramVariantsPlaceTheLabelAndChooseTheLanguage) {
    struct TVariantCase {
        TMessageDialog::TVariant Variant;
        QRect Label;
        QStringList Captions;
        const char* ClosedCaption;
    };
    const TVariantCase cases[] = {
        {TMessageDialog::mvStandard, QRect(48, 11, 233, 62), {"Yes", "No", "OK"}, "Message"},
        {TMessageDialog::mvPlayer, QRect(48, 24, 233, 41), {"Yes", "No", "OK"}, "Message"},
        {TMessageDialog::mvScreensaver, QRect(48, 24, 233, 41), {"Ja", "Nee", "OK"}, "Bericht"},
    };
    for (const TVariantCase& c : cases) {
        TMessageDialog dialog(c.Variant);
        // Until the first call the title is the same in each variant; closing then resets it to
        // the variant's own word for a message.
        EXPECT_EQ(dialog.windowTitle(), "Melding!");
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->geometry(), c.Label);
        QStringList captions;
        TModalHandler modal({[&](QDialog& d) {
            for (QPushButton* button : dialog.Buttons())
                captions << button->text();
            d.reject();
        }});
        // The mask is 11, so Yes, No and OK are shown in this order. The screensaver variant has
        // Dutch captions for the first two, while OK stays the same.
        dialog.Execute(QStringLiteral("x"), TMessageDialog::mkMessage, 4, 1 | 2 | 8);
        EXPECT_EQ(captions, c.Captions);
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(c.ClosedCaption));
    }
}

TEST(MessageDialog, CallFormsUseTheOneGlobalInstance) {
    TMessageDialog* seen = nullptr;
    // Two callbacks for two dialogs, used in order: the first answers ShowError, the second
    // AskYesNo.
    TModalHandler modal({[&](QDialog& d) {
                             seen = &TModalHandler::As<TMessageDialog>(d);
                             EXPECT_EQ(d.windowTitle(), "Error message");
                             TModalHandler::Click(d, QStringLiteral("OK"));
                         },
                         [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Yes")); }});
    // ShowError hands back the plain result code, 4 for OK, while AskYesNo turns the answer into a
    // bool.
    EXPECT_EQ(TMessageDialog::ShowError(QStringLiteral("Broken")), 4);
    EXPECT_TRUE(TMessageDialog::AskYesNo(QStringLiteral("Sure?")));
    // The address was noted while the dialog was open, so this shows that ShowError used the
    // shared instance and not one of its own.
    EXPECT_EQ(seen, &TMessageDialog::Global());
}
} // namespace
