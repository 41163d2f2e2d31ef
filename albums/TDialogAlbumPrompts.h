#pragma once

#include "TAlbumFlows.h"

class QWidget;

// The album flows' questions as the program's dialogs: a name box and message dialogs, all
// shown through RunModal.
class TDialogAlbumPrompts : public TAlbumPrompts {
public:
    explicit TDialogAlbumPrompts(QWidget* parent)
        : FParent(parent) {}

    std::optional<QString> AskName(const QString& caption, const QString& prompt,
                                   const QString& name, bool checkFileName) override;
    void ShowError(const QString& text) override;
    void ShowInformation(const QString& text) override;
    bool AskYesNo(const QString& text) override;

    // A name the album folder's files could not carry: empty, or with a character no file
    // name may hold.
    static bool IsUsableFileName(const QString& name);

private:
    QWidget* FParent;
};
