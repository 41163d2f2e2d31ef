#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// Command-line words split into positional words and "--name value" / "--name=value"
// options. Only the option names a command declares are accepted.
class TToolArguments {
public:
    // Throws EToolError (usage) for an unknown option or one without its value. Flags are
    // options without a value ("--no-cache").
    TToolArguments(const QStringList& words, const QSet<QString>& options,
                   const QSet<QString>& flags = {});

    const QStringList& Positional() const { return FPositional; }
    bool Has(const QString& option) const { return FOptions.contains(option); }
    QString Option(const QString& option, const QString& fallback = QString()) const {
        return FOptions.value(option, fallback);
    }

private:
    QStringList FPositional;
    QMap<QString, QString> FOptions;
};
