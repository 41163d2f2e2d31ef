#include "TXScreensaverConfig.h"

#include <QList>
#include <QStringList>

namespace {

struct TProgramsBlock {
    qsizetype Header = -1; // line of "programs:"
    qsizetype Last = -1;   // last line of the continued value
};

QList<QByteArray> SplitLines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back(); // the final line end
    return lines;
}

bool Continues(const QByteArray& line) {
    return line.endsWith('\\');
}

TProgramsBlock FindPrograms(const QList<QByteArray>& lines) {
    TProgramsBlock block;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith("programs:")) {
            block.Header = i;
            block.Last = i;
            while (Continues(lines[block.Last]) && block.Last + 1 < lines.size())
                ++block.Last;
            return block;
        }
        // Skip over other continued values, whose lines could look like anything.
        while (Continues(lines[i]) && i + 1 < lines.size())
            ++i;
    }
    return block;
}

QList<QByteArray> Entries(const QList<QByteArray>& lines, const TProgramsBlock& block) {
    QByteArray value;
    for (qsizetype i = block.Header; i <= block.Last; ++i) {
        QByteArray line = lines[i];
        if (Continues(line))
            line.chop(1);
        value += line;
    }
    value = value.mid(value.indexOf(':') + 1);
    QList<QByteArray> entries;
    // Entries end at the two characters "\n", not at line ends.
    qsizetype start = 0;
    while (true) {
        const qsizetype at = value.indexOf("\\n", start);
        const QByteArray entry = value.mid(start, at < 0 ? -1 : at - start).trimmed();
        if (!entry.isEmpty())
            entries.append(entry);
        if (at < 0)
            break;
        start = at + 2;
    }
    return entries;
}

QByteArray Join(const QList<QByteArray>& lines) {
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

void SetOption(QList<QByteArray>& lines, const QByteArray& name, const QByteArray& value) {
    bool continued = false; // a line that carries on the value before it is no option
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool starts = !continued;
        continued = Continues(lines[i]);
        if (starts && lines[i].trimmed().startsWith(name + ':')) {
            lines[i] = name + ":\t\t" + value;
            return;
        }
    }
    lines.append(name + ":\t\t" + value);
}

} // namespace

QString TXScreensaverConfig::Command(const QString& programPath) {
    if (programPath.isEmpty())
        return QString();
    for (const QChar c : programPath)
        if (c == u'\'' || c == u'"' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return QString();
    return u'\'' + programPath + QStringLiteral("' --root");
}

int TXScreensaverConfig::EntryIndex(const QByteArray& text, const QString& programPath) {
    const QList<QByteArray> lines = SplitLines(text);
    const TProgramsBlock block = FindPrograms(lines);
    if (block.Header < 0)
        return -1;
    const QList<QByteArray> entries = Entries(lines, block);
    const QByteArray quoted = '\'' + programPath.toUtf8() + '\'';
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].contains(quoted))
            return int(i);
    return -1;
}

QByteArray TXScreensaverConfig::NewFile(const QString& programPath) {
    return "# xscreensaver settings, written to run the Tolvar screensaver.\n"
           "mode:\t\tone\n"
           "selected:\t0\n"
           "programs:\t\\\n\t\t" +
           Command(programPath).toUtf8() + " \\n\\\n\n";
}

QByteArray TXScreensaverConfig::WithProgram(const QByteArray& text, const QString& programPath) {
    const QByteArray command = Command(programPath).toUtf8();
    if (command.isEmpty())
        return text;
    QList<QByteArray> lines = SplitLines(text);
    const TProgramsBlock block = FindPrograms(lines);
    const QByteArray entryLine = "\t\t\t\t" + command + " \\n\\";
    int index = EntryIndex(text, programPath);
    if (index >= 0) {
        // Present but switched off ("-" before it): switch it on.
        const QByteArray quoted = '\'' + programPath.toUtf8() + '\'';
        for (qsizetype i = block.Header; i <= block.Last; ++i) {
            const qsizetype at = lines[i].indexOf(quoted);
            const QByteArray before = at < 0 ? QByteArray() : lines[i].left(at);
            const qsizetype dash = before.indexOf('-');
            if (at >= 0 && dash >= 0 && before.left(dash).trimmed().isEmpty())
                lines[i].remove(dash, 1);
        }
    } else if (block.Header < 0) {
        lines.append("programs:\t\\");
        lines.append(entryLine);
        lines.append(QByteArray());
    } else {
        qsizetype after = -1;
        for (qsizetype i = block.Header; i <= block.Last; ++i)
            if (lines[i].endsWith("\\n\\"))
                after = i;
        if (after < 0 && Continues(lines[block.Header]))
            after = block.Header;
        if (after >= 0) {
            lines.insert(after + 1, entryLine);
        } else {
            // "programs:" with at most one entry on its own line and no continuation.
            const QByteArray header = lines[block.Header];
            const QByteArray rest = header.mid(header.indexOf(':') + 1).trimmed();
            QList<QByteArray> replacement{"programs:\t\\"};
            if (!rest.isEmpty())
                replacement.append("\t\t\t\t" + rest + " \\n\\");
            replacement.append(entryLine);
            replacement.append(QByteArray());
            lines.removeAt(block.Header);
            for (qsizetype i = 0; i < replacement.size(); ++i)
                lines.insert(block.Header + i, replacement[i]);
        }
    }
    index = EntryIndex(Join(lines), programPath);
    SetOption(lines, "mode", "one");
    SetOption(lines, "selected", QByteArray::number(index));
    return Join(lines);
}
