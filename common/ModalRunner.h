#pragma once

#include <functional>

class QDialog;

// The one door through which every modal dialog of the suite is shown.
//
// In the programs RunModal(dialog) is dialog.exec(). A test installs a handler instead:
// RunModal then shows the dialog without a nested event loop, hands it to the handler (which
// fills in fields and clicks buttons, as a user would) and returns the dialog's result once
// the handler returns. Nothing blocks and no timer is raced. A dialog the handler leaves open
// is rejected, so a forgotten answer cannot hang a test. Dialogs shown from inside a handler
// (an error box after OK) come back through the same handler, re-entrantly.
// tests/support/TModalHandler.h wraps the handler in a scoped installer.
using TModalHandlerFunc = std::function<void(QDialog& dialog)>;

int RunModal(QDialog& dialog);

// Installs a handler (an empty one restores exec()) and returns the previous one.
TModalHandlerFunc SetModalHandler(TModalHandlerFunc handler);
