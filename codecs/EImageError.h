#pragma once

#include <QString>
#include <stdexcept>

// A picture that cannot be read or written: missing, broken, truncated beyond use, too large.
// The message is readable by a user ("Not a JPEG file: starts with 0x89 0x50").
class EImageError : public std::runtime_error {
public:
    explicit EImageError(const QString& message)
        : std::runtime_error(message.toStdString())
        , FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};
