// Helpers shared by the file-based harnesses.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdlib>

// A broken property must end the run with a crash, so libFuzzer keeps the input.
inline void FuzzCheck(bool condition) {
    if (!condition)
        std::abort();
}

// A harness that cannot lay down its input file would test nothing while reporting success.
inline void WriteFuzzFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size());
}
