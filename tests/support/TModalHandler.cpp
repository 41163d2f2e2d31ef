/*
 * Takes over the modal dialog hook and hands each dialog to the next queued step. The destructor
 * puts the earlier handler back before it reports unused steps, so handlers can be nested by
 * scope.
 */
#include "TModalHandler.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

TModalHandler::TModalHandler(std::initializer_list<TStep> steps)
    : FSteps(steps) {
    // The lambda keeps this pointer, so the object must stay in place while installed.
    FPrevious = SetModalHandler([this](QDialog& dialog) { Handle(dialog); });
}

TModalHandler::~TModalHandler() {
    SetModalHandler(std::move(FPrevious));
    if (!FSteps.empty())
        ADD_FAILURE() << FSteps.size() << " expected modal dialog(s) never shown";
}

void TModalHandler::Then(TStep step) {
    FSteps.push_back(std::move(step));
}

void TModalHandler::Handle(QDialog& dialog) {
    FTitles.append(dialog.windowTitle());
    if (FSteps.empty()) {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog.windowTitle().toStdString() << "\"";
        // Closes the dialog so that the code that opened it can go on instead of waiting for an
        // answer.
        dialog.reject();
        return;
    }
    // Pop before running: the step may provoke the next (nested) dialog.
    TStep step = std::move(FSteps.front());
    FSteps.pop_front();
    step(dialog);
}

QAbstractButton& TModalHandler::Button(QDialog& dialog, const QString& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // text() returns a copy, so removing the mnemonic mark ("&OK" matches "OK") leaves the
        // button unchanged.
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
            return *button;
    }
    throw std::runtime_error("no visible button \"" + text.toStdString() + "\"");
}

void TModalHandler::Click(QDialog& dialog, const QString& text) {
    QTest::mouseClick(&Button(dialog, text), Qt::LeftButton);
}

void TModalHandler::Key(QDialog& dialog, int key) {
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}
