#pragma once

#include <QString>
#include <stdexcept>

// A read, write, seek or open of a slideshow container that failed, or a container whose
// index does not fit its length. The message names the file and is readable by a user.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const QString& message)
        : std::runtime_error(message.toStdString())
        , FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};
