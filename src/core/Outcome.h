#pragma once

#include <QString>

namespace glimmora {

// The result of an operation that can fail for a reason the user should hear about.
class Outcome {
public:
    static Outcome success() { return Outcome(); }
    static Outcome failure(QString reason) { return Outcome(std::move(reason)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return error_; }

private:
    Outcome() = default;
    explicit Outcome(QString reason) : failed_(true), error_(std::move(reason)) {}

    bool failed_ = false;
    QString error_;
};

} // namespace glimmora
