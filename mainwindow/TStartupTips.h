#pragma once

#include <QString>
#include <QStringList>

class QRandomGenerator;

// The start-up tips and the support text beside them.
class TStartupTips {
public:
    static constexpr int Count = 41;
    static const QStringList& Tips();
    // The support text, line by line.
    static const QStringList& SupportLines();
    // A tip chosen uniformly with the given generator.
    static QString RandomTip(QRandomGenerator& random);
};
