/*
 * Maps names to paths in one temporary folder and reads or writes whole files there. Failing to
 * create or write throws, so a test stops at the cause.
 */
#include "TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TTempFolder::TTempFolder() {
    if (!FDir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TTempFolder::File(const QString& name) const {
    return FDir.filePath(name);
}

QString TTempFolder::Write(const QString& name, const QByteArray& bytes) const {
    const QString path = File(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
    return path;
}

QByteArray TTempFolder::Read(const QString& name) const {
    QFile file(File(name));
    // A file that cannot be opened reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
