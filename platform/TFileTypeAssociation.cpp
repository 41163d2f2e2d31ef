/*
 * Writes a desktop entry and a MIME package description for a file type, then lets the desktop's
 * tools take them over. Register() checks the names, builds both texts and hands them to
 * WriteIfChanged(), whose answers decide which tools run. A failed write travels as an exception
 * to Register(), which turns it into false.
 */
#include "TFileTypeAssociation.h"

#include "TAtomicFile.h"
#include "TShell.h"
#include "TSystemPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// A file that cannot be opened or is larger than 1 MiB reads as empty, so WriteIfChanged() sees it
// as different from the text and replaces it.
QByteArray ReadSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return QByteArray();
    return file.readAll();
}

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A desktop entry value may not hold line breaks; a program path that has one is refused.
bool FitsOneLine(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// The result says only whether the file was rewritten; failure is thrown, so "unchanged" and
// "failed" cannot be confused.
bool WriteIfChanged(const QString& path, const QByteArray& text) {
    if (QFileInfo(path).isFile() && ReadSmallFile(path) == text)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!TAtomicFile::Write(path, text))
        throw std::runtime_error("write failed");
    return true;
}

} // namespace

QString TFileTypeAssociation::ExecArgument(const QString& path) {
    // Inside double quotes the characters ", `, $ and \ take a backslash; "%" is doubled
    // because field codes start with it. The value itself then escapes each backslash again.
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // This must come after the closing quotes and first escapes are in place, because it doubles
    // those backslashes too. A "$" becomes \$ in the loop and \\$ here; a single backslash in the
    // path ends up as four.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

QByteArray TFileTypeAssociation::MimeXml(const TFileType& type) {
    // The three texts go into one arg() call, which fills all places in a single pass. Chained
    // calls would replace a "%2" that came in with an earlier text.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <glob pattern=\"%3\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(XmlEscaped(type.MimeType), XmlEscaped(type.Description), XmlEscaped(type.Pattern))
        .toUtf8();
}

QByteArray TFileTypeAssociation::DesktopEntry(const TFileType& type) {
    // "%f" is left alone by arg(), since a place marker needs a digit; the desktop later puts the
    // file name there. The single arg() call also keeps a "%1" inside the program path from being
    // filled in.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=%1\n"
                                  "Exec=%2 %f\n"
                                  "MimeType=%3;\n"
                                  "NoDisplay=true\n")
                       .arg(type.ProgramName, ExecArgument(type.ProgramPath), type.MimeType);
    if (!type.IconPath.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(type.IconPath);
    return text.toUtf8();
}

QString TFileTypeAssociation::MimePackagePath(const TFileType& type) {
    return TSystemPaths::SystemFolder() + u'/' + type.PackageName + QStringLiteral(".xml");
}

bool TFileTypeAssociation::Register(const TFileType& type) {
    // A slash in either file name would lead out of the intended folder, and xdg-mime expects a
    // vendor prefix with a hyphen in the package name. Nothing has been written when this check
    // refuses.
    if (!FitsOneLine(type.ProgramPath) || !FitsOneLine(type.IconPath) ||
        !FitsOneLine(type.Description) || type.DesktopFile.contains(u'/') ||
        type.PackageName.contains(u'/') || !type.PackageName.contains(u'-'))
        return false;
    const QString applications = TSystemPaths::ProgramsFolder();
    const QString entry = applications + u'/' + type.DesktopFile;
    const QString package = MimePackagePath(type);
    bool entryChanged = false;
    bool mimeChanged = false;
    try {
        entryChanged = WriteIfChanged(entry, DesktopEntry(type));
        mimeChanged = WriteIfChanged(package, MimeXml(type));
    } catch (const std::exception&) {
        return false;
    }
    // xdg-mime names the installed copy after the file it is given, so it is the same name.
    if (mimeChanged)
        TShell::RunAndWait(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("install"), QStringLiteral("--mode"), QStringLiteral("user"), package});
    // A new entry or a new type is reason enough to set the default again. The tools' results are
    // not looked at, so the answer depends on the two files alone.
    if (entryChanged || mimeChanged) {
        TShell::RunAndWait(QStringLiteral("xdg-mime"),
                           {QStringLiteral("default"), type.DesktopFile, type.MimeType});
        TShell::RunAndWait(QStringLiteral("update-desktop-database"), {applications});
    }
    return true;
}
