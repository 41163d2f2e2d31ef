/*
 * Puts the questions of the album flows to the user in modal dialogs; a name is asked for until it
 * is usable or the user gives up.
 */
#include "TDialogAlbumPrompts.h"

#include "common/ModalRunner.h"
#include "common/TMessageDialog.h"

#include <QInputDialog>

std::optional<QString> TDialogAlbumPrompts::AskName(const QString& caption, const QString& prompt,
                                                    const QString& name, bool checkFileName) {
    // Kept outside the loop so that a refused name is shown again for correction instead of the
    // first suggestion.
    QString value = name;
    for (;;) {
        QInputDialog dialog(FParent);
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(value);
        if (RunModal(dialog) != QDialog::Accepted)
            return std::nullopt;
        // Trimmed before the check, so a name of blanks counts as empty.
        value = dialog.textValue().trimmed();
        if (!checkFileName || IsUsableFileName(value))
            return value;
        ShowError(QStringLiteral("%1 is not a valid name").arg(value));
    }
}

bool TDialogAlbumPrompts::IsUsableFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Control characters are refused too, so a tab inside a name fails.
    for (const QChar c : name)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    return true;
}

void TDialogAlbumPrompts::ShowError(const QString& text) {
    TMessageDialog::ShowError(text);
}

void TDialogAlbumPrompts::ShowInformation(const QString& text) {
    TMessageDialog::ShowInformation(text);
}

bool TDialogAlbumPrompts::AskYesNo(const QString& text) {
    return TMessageDialog::AskYesNo(text, TMessageDialog::mkAttention, TMessageDialog::dbYes);
}
