#pragma once

#include <QByteArray>
#include <QList>
#include <optional>
#include <utility>

// Sets environment variables for one test and puts the old values back afterwards, so tests
// point HOME, XDG_* and PATH at temporary folders and never touch the real user's files.
class TScopedEnvironment {
public:
    TScopedEnvironment() = default;
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;
    ~TScopedEnvironment();
    void Set(const char* name, const QByteArray& value);
    void Unset(const char* name);

private:
    void Remember(const char* name);
    QList<std::pair<const char*, std::optional<QByteArray>>> FSaved;
};
