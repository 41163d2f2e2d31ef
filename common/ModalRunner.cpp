#include "ModalRunner.h"

#include <QApplication>
#include <QDialog>

namespace {
TModalHandlerFunc& Handler() {
    static TModalHandlerFunc handler;
    return handler;
}
} // namespace

int RunModal(QDialog& dialog) {
    if (!Handler())
        return dialog.exec();
    // Copy: the handler may install another one while it runs.
    const TModalHandlerFunc handler = Handler();
    dialog.setResult(0);
    dialog.show();
    // Activate synchronously so focus and default buttons are set as under exec().
    QApplication::setActiveWindow(&dialog);
    handler(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

TModalHandlerFunc SetModalHandler(TModalHandlerFunc handler) {
    TModalHandlerFunc previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
