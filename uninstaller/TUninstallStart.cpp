/*
 * Moves the uninstaller out of the folder it is going to remove. StartSecondStage reads the
 * product name from the description, copies the program with CopyToTemp and starts the copy with
 * that name as its argument. In the started copy, IsSecondStage recognises the temporary folder
 * and ProgramNameArgument recovers the name.
 */
#include "TUninstallStart.h"

#include "platform/TCaseInsensitivePath.h"
#include "platform/TIniFile.h"
#include "platform/TRegularFile.h"
#include "platform/TShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>

namespace {

// The copy is written beside its place and renamed over it, so a link put there (in a
// folder that is ours alone) is replaced, never followed.
bool CopyReplacing(const QString& source, const QString& target, QFile::Permissions permissions) {
    QString reason;
    QByteArray bytes;
    if (!TRegularFile::ReadAll(source, bytes, reason))
        return false;
    // Being in the target's own folder keeps the rename within one file system, where it replaces
    // the target in a single step.
    QTemporaryFile out(target + QStringLiteral(".XXXXXX"));
    if (!out.open() ||
        !TRegularFile::WriteAll(out.handle(), bytes.constData(), bytes.size(), reason) ||
        !out.setPermissions(permissions) || !out.flush())
        return false;
    if (std::rename(QFile::encodeName(out.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    // Until here an early return lets the destructor delete the temporary file; after the rename
    // nothing is left under that name.
    out.setAutoRemove(false);
    return true;
}

} // namespace

bool TUninstallStart::IsSecondStage(const QString& programFolder, const QString& tempFolder) {
    const QString own = QFileInfo(programFolder).canonicalFilePath();
    // Missing folders both give an empty canonical path and would otherwise compare as equal.
    return !own.isEmpty() && own == QFileInfo(tempFolder).canonicalFilePath();
}

QString TUninstallStart::ProgramNameIn(const QString& programFolder) {
    const QString file =
        TCaseInsensitivePath::Resolve(programFolder + u'/' + QLatin1String(DescriptionFile));
    QString name =
        TIniFile(file).ReadString(QStringLiteral("Uninstall"), QStringLiteral("Program"));
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name = name.left(dot);
    return name;
}

QString TUninstallStart::CopyToTemp(const QString& program, const QString& tempFolder) {
    const QFileInfo info(program);
    const QString copy = tempFolder + u'/' + info.fileName();
    // The copy needs the execute right to be started; the description below does without it.
    if (!CopyReplacing(program, copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    const QString description =
        TCaseInsensitivePath::Resolve(info.absolutePath() + u'/' + QLatin1String(DescriptionFile));
    // The result depends on the program's copy alone. The description is written under its fixed
    // spelling, whatever case it was found in.
    if (QFileInfo(description).isFile())
        CopyReplacing(description, tempFolder + u'/' + QLatin1String(DescriptionFile),
                      QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

bool TUninstallStart::StartSecondStage(const QString& program, const QString& tempFolder) {
    // The name comes from the folder of the program now running, so it is known even if no
    // description reaches the temporary folder.
    const QString name = ProgramNameIn(QFileInfo(program).absolutePath());
    const QString copy = CopyToTemp(program, tempFolder);
    if (copy.isEmpty())
        return false;
    return TShell::StartProgram(copy, {name}, tempFolder);
}

QString TUninstallStart::ProgramNameArgument(const QStringList& arguments) {
    QString name = arguments.value(0).trimmed();
    // The length check leaves a single quote character alone, which is both start and end. Without
    // arguments the name is empty.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    return name;
}
