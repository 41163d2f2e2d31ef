#include "ProgramValues.h"

#include "codecs/TPictureLimits.h"

#include <QDir>

namespace {

QString& ProgramFolderValue() {
    static QString folder;
    return folder;
}

} // namespace

const QString& ProgramFolder() {
    return ProgramFolderValue();
}

const QString& ProductName() {
    static const QString name = QStringLiteral("Kwinto");
    return name;
}

int EditionCode() {
    return 2;
}

void InitProgramValues() {
    SetProgramFolder(QDir::currentPath());
    TPictureLimits::InstallQtAllocationLimit();
}

void SetProgramFolder(const QString& folder) {
    // Data paths are built as folder + "/" + name, so the folder keeps no trailing "/"
    // (the root excepted).
    QString value = folder;
    while (value.size() > 1 && value.endsWith(QLatin1Char('/')))
        value.chop(1);
    ProgramFolderValue() = value;
}
