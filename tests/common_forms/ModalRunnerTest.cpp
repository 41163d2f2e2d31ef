/*
 * Checks that modal dialogs opened through RunModal can be answered by a test instead of a user. A
 * TModalHandler takes a list of steps, and each dialog shown uses up the next one, nested dialogs
 * included. While a handler is in scope it gets the dialogs, and the one before it takes over
 * again afterwards. A dialog without a step and a step without a dialog both count as test
 * failures.
 */
#include "common/ModalRunner.h"
#include "support/TModalHandler.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
// A dialog with one button that opens a second dialog through the seam.
class TNestingDialog : public QDialog {
public:
    TNestingDialog() {
        auto* button = new QPushButton(QStringLiteral("Ask"), this);
        connect(button, &QPushButton::clicked, this, [this] {
            QDialog inner;
            inner.setWindowTitle(QStringLiteral("inner"));
            InnerResult = RunModal(inner);
        });
    }
    // Starts at a value no step here returns, so an inner dialog that was never run cannot pass
    // for a rejected one.
    int InnerResult = -100;
};
} // namespace

TEST(ModalRunner, HandlerAnswersTheShownDialogAndItsResultIsReturned) {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("outer"));
    bool sawVisible = false;
    TModalHandler modal({[&](QDialog& d) {
        sawVisible = d.isVisible();
        // 7 is neither Accepted nor Rejected, so it shows that the result is passed on unchanged.
        d.done(7);
    }});
    EXPECT_EQ(RunModal(dialog), 7);
    EXPECT_TRUE(sawVisible);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("outer")});
}

TEST(ModalRunner, DialogLeftOpenByTheHandlerIsRejected) {
    QDialog dialog;
    // Set beforehand so that Rejected must come from the run itself and not from the dialog's
    // starting value.
    dialog.setResult(QDialog::Accepted);
    TModalHandler modal({[](QDialog&) {}});
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalRunner, NestedDialogsComeBackThroughTheHandlerInOrder) {
    TNestingDialog outer;
    outer.setWindowTitle(QStringLiteral("outer"));
    // The click in the first step opens the inner dialog and returns after the second step has
    // closed it. Only then is the outer dialog accepted.
    TModalHandler modal({[](QDialog& d) {
                             TModalHandler::Click(d, QStringLiteral("Ask"));
                             d.accept();
                         },
                         [](QDialog& d) { d.done(3); }});
    EXPECT_EQ(RunModal(outer), QDialog::Accepted);
    EXPECT_EQ(outer.InnerResult, 3);
    EXPECT_EQ(modal.Titles(), (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));
}

TEST(ModalRunner, ScopeRestoresThePreviousHandler) {
    QDialog dialog;
    TModalHandler outer({[](QDialog& d) { d.done(1); }});
    {
        TModalHandler inner({[](QDialog& d) { d.done(2); }});
        EXPECT_EQ(RunModal(dialog), 2);
    }
    EXPECT_EQ(RunModal(dialog), 1);
}

TEST(ModalHandler, UnexpectedDialogIsAFailureAndIsRejected) {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("surprise"));
    int result = -100;
    // The expected failure is caught here, so it does not fail this test. The handler has no
    // steps, which makes any dialog unexpected.
    EXPECT_NONFATAL_FAILURE(
        {
            TModalHandler modal;
            result = RunModal(dialog);
        },
        "unexpected modal dialog \"surprise\"");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ModalHandler, UnusedStepsAreAFailure) {
    // The failure is raised when the handler goes out of scope, so it must be created and
    // destroyed inside this statement.
    EXPECT_NONFATAL_FAILURE({ TModalHandler modal({[](QDialog&) {}}); },
                            "1 expected modal dialog(s) never shown");
}
