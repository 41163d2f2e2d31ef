#pragma once

#include "common/ModalRunner.h"

#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>

// Answers the modal dialogs a test provokes, in order, while it is in scope:
//
//   TModalHandler modal({[](QDialog& d) { TModalHandler::Click(d, "OK"); }});
//   EXPECT_TRUE(dialog.Execute());
//
// Each step receives one dialog (nested dialogs included) and answers it. A dialog beyond
// the steps is a test failure and is rejected; steps left unused at the end are a failure too.
class TModalHandler {
public:
    using TStep = std::function<void(QDialog& dialog)>;

    explicit TModalHandler(std::initializer_list<TStep> steps = {});
    ~TModalHandler();
    TModalHandler(const TModalHandler&) = delete;
    TModalHandler& operator=(const TModalHandler&) = delete;

    void Then(TStep step);
    // Window titles of the dialogs seen so far, in order.
    const QStringList& Titles() const { return FTitles; }
    int Calls() const { return static_cast<int>(FTitles.size()); }

    // The dialog as its real class; throws when it is another one.
    template <class T> static T& As(QDialog& dialog) {
        auto* typed = dynamic_cast<T*>(&dialog);
        if (!typed)
            throw std::runtime_error("modal dialog of an unexpected class");
        return *typed;
    }
    // The visible button with this text (ampersands ignored); throws when there is none.
    static QAbstractButton& Button(QDialog& dialog, const QString& text);
    // A left click on that button through real mouse events.
    static void Click(QDialog& dialog, const QString& text);
    // A key press delivered to the widget that has the focus (the dialog when none has).
    static void Key(QDialog& dialog, int key);

private:
    void Handle(QDialog& dialog);

    std::deque<TStep> FSteps;
    QStringList FTitles;
    TModalHandlerFunc FPrevious;
};
