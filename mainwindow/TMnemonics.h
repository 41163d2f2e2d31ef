#pragma once

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

// Keyboard mnemonics of menu captions ("&File" opens with Alt+F).
class TMnemonics {
public:
    // The captions of one menu, in order, each with a mnemonic: its first letter, or when
    // that one is taken in this menu, the first letter of a later word, or else its first free
    // letter or digit. Captions that carry a mnemonic keep it; taken holds letters already in
    // use (lower case). A caption without a free letter stays without one.
    static QStringList Assign(const QStringList& captions, QSet<QChar> taken = {});
    // The caption's mnemonic in lower case, or a null QChar.
    static QChar Of(const QString& caption);
    // The caption as a menu shows it, without the mnemonic's marker.
    static QString Shown(QString caption);
    // text shown as it is, its ampersands no mnemonics (file names in tabs and menus).
    static QString Literal(QString text);
};
