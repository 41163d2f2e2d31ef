#include "TMnemonics.h"

namespace {

bool Usable(QChar c) {
    return c.isLetterOrNumber();
}

// Where the mnemonic goes in caption (an index), or -1 when no usable character is free.
qsizetype ChooseIndex(const QString& caption, const QSet<QChar>& taken) {
    auto free = [&](qsizetype i) {
        return Usable(caption[i]) && !taken.contains(caption[i].toLower());
    };
    // First letters of the words, in order.
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || caption[i - 1].isSpace()) && free(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (free(i))
            return i;
    return -1;
}

} // namespace

QChar TMnemonics::Of(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i; // "&&" is a plain ampersand
    }
    return QChar();
}

QStringList TMnemonics::Assign(const QStringList& captions, QSet<QChar> taken) {
    for (const QString& caption : captions)
        if (const QChar mnemonic = Of(caption); !mnemonic.isNull())
            taken.insert(mnemonic);
    QStringList result;
    for (const QString& caption : captions) {
        if (!Of(caption).isNull()) {
            result << caption;
            continue;
        }
        // Chosen on the caption as shown; a plain "&&" stays as it is.
        const QString shown = QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
        const qsizetype index = ChooseIndex(shown, taken);
        if (index < 0) {
            result << caption;
            continue;
        }
        taken.insert(shown[index].toLower());
        result << Literal(shown.left(index)) + u'&' + Literal(shown.mid(index));
    }
    return result;
}

QString TMnemonics::Literal(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

QString TMnemonics::Shown(QString caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // the marker goes; "&&" leaves one "&"
        shown += caption[i];
    }
    return shown;
}
