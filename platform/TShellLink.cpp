/*
 * Builds desktop entry files for links and deletes them again. Save checks the link, takes the
 * file name from EntryFileName and the content from EntryText, writes it and then sets the
 * permissions. BaseName supplies both the file name and the Name line, so the two stay in step.
 * Remove needs only a name and a folder.
 */
#include "TShellLink.h"

#include "TAtomicFile.h"
#include "TCaseInsensitivePath.h"
#include "TFileTypeAssociation.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <unistd.h>

namespace {

QString BaseName(const QString& target) {
    const QString name = QFileInfo(target).fileName();
    // The last dot counts, and not one at the start: "Kwinto.exe" gives "Kwinto", "a.tar.gz" gives
    // "a.tar" and ".profile" stays whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

bool HasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            return true;
    return false;
}

// Folders usually carry the execute bit too, so that bit alone would not mark a program.
bool IsProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString TShellLink::EntryFileName(const QString& target) {
    return BaseName(target) + QStringLiteral(".desktop");
}

// Works in one pass, so the backslashes it adds are not escaped again. "C:\new" becomes "C:\\new";
// unescaped, a reader would take "\n" for a line break.
QString TShellLink::EscapedValue(const QString& text) {
    QString value;
    for (const QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    // A leading blank would be trimmed by readers.
    if (value.startsWith(u' '))
        value.replace(0, 1, QStringLiteral("\\s"));
    // One replacement is enough: of two leading spaces, the second now follows "\s" and is no
    // longer at the start.
    return value;
}

QByteArray TShellLink::EntryText(const TLink& link) {
    const QString folder =
        link.WorkingFolder.isEmpty() ? QFileInfo(link.Target).absolutePath() : link.WorkingFolder;
    QString text = QStringLiteral("[Desktop Entry]\n");
    // Decided from the disk at this moment: a target that is missing or not executable gets a Link
    // entry.
    if (IsProgram(link.Target)) {
        text += QStringLiteral("Type=Application\n");
        text += QStringLiteral("Name=%1\n").arg(EscapedValue(BaseName(link.Target)));
        // Exec has quoting rules of its own, so this line uses ExecArgument and not EscapedValue.
        text += QStringLiteral("Exec=%1\n").arg(TFileTypeAssociation::ExecArgument(link.Target));
        text += QStringLiteral("Path=%1\n").arg(EscapedValue(folder));
        text += QStringLiteral("Terminal=false\n");
        text += QStringLiteral("Categories=Graphics;\n");
    } else {
        text += QStringLiteral("Type=Link\n");
        text += QStringLiteral("Name=%1\n").arg(EscapedValue(BaseName(link.Target)));
        text += QStringLiteral("URL=%1\n")
                    .arg(QUrl::fromLocalFile(link.Target).toString(QUrl::FullyEncoded));
    }
    if (!link.IconPath.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(EscapedValue(link.IconPath));
    return text.toUtf8();
}

bool TShellLink::Save(const TLink& link, const QString& folder) {
    // The target also goes into lines that do not pass through EscapedValue, so control characters
    // are refused before anything is written.
    if (link.Target.isEmpty() || HasControlCharacter(link.Target) ||
        HasControlCharacter(link.WorkingFolder) || HasControlCharacter(link.IconPath) ||
        !QFileInfo(folder).isDir())
        return false;
    const QString path = folder + u'/' + EntryFileName(link.Target);
    // A link lying at the entry's place is replaced, not written through.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    if (!TAtomicFile::Write(path, EntryText(link)))
        return false;
    // Mode 0755. The result is not checked: the entry counts as saved even when its permissions
    // could not be changed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    return true;
}

bool TShellLink::Remove(const QString& name, const QString& folder) {
    // Without a "/" in the name, the path built below cannot lead out of folder.
    if (name.isEmpty() || name.contains(u'/') || folder.isEmpty())
        return false;
    const QString path =
        TCaseInsensitivePath::Resolve(folder + u'/' + name + QStringLiteral(".desktop"));
    const QByteArray native = QFile::encodeName(path);
    // unlink removes a symbolic link itself and fails on a folder or a missing entry.
    return ::unlink(native.constData()) == 0;
}
