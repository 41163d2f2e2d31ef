/*
 * Saves a variable's state before changing it, and the destructor puts the saved states back.
 */
#include "TScopedEnvironment.h"

#include <QtGlobal>

TScopedEnvironment::~TScopedEnvironment() {
    // Newest first: a variable changed twice must end with its oldest saved state.
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
        if (it->second)
            qputenv(it->first, *it->second);
        else
            qunsetenv(it->first);
    }
}

void TScopedEnvironment::Remember(const char* name) {
    // nullopt marks a variable that was unset, as distinct from one set to an empty value. The
    // name is kept as a bare pointer, so it must outlive this object.
    FSaved.append({name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                         : std::nullopt});
}

void TScopedEnvironment::Set(const char* name, const QByteArray& value) {
    Remember(name);
    qputenv(name, value);
}

void TScopedEnvironment::Unset(const char* name) {
    Remember(name);
    qunsetenv(name);
}
