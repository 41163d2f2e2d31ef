#pragma once

#include <QString>
#include <stdexcept>

// Ends a kwinto-tool command: a failure (exit 1, one line on standard error) or wrong usage
// (exit 2, with the usage text).
class EToolError : public std::runtime_error {
public:
    enum TKind { tkFailure, tkUsage };

    EToolError(TKind kind, const QString& message)
        : std::runtime_error(message.toStdString())
        , FKind(kind)
        , FMessage(message) {}
    TKind Kind() const { return FKind; }
    const QString& Message() const { return FMessage; }

    static EToolError Usage(const QString& message) { return {tkUsage, message}; }
    static EToolError Failure(const QString& message) { return {tkFailure, message}; }

private:
    TKind FKind;
    QString FMessage;
};
