#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace velmora {

/// The kinds of run-time failure. The value is the error number that a failure box shows.
enum class Error {
    InvalidArgument = 5,
    Overflow = 6,
    OutOfMemory = 7,
    OutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    Internal = 51,
    FileNotFound = 53,
    FileExists = 58,
    FileAccess = 75,
    MissingObject = 91,
    NullValue = 94,
    InvalidProperty = 380,
    CannotStart = 429,
    Printer = 482,
    Database = 3000,
    NotOurDatabase = 3001,
    DamagedDatabase = 3002,
    ConnectionClosed = 3003,
    TextTooLong = 3004,
    TransactionLost = 3005,
    DialogCancelled = 32755,
};

/// Why the system could not read or write, where it says so, or why the program will not write.
enum class Reason {
    None,
    DiskFull,
    NoPermission,
    NoReadPermission,
    Locked,
    SavedByAnotherRun,
    NotAFile,
    OtherAccount,
    DraftReplaced,
    DraftLinked,
    FolderMoved,
    Database,
    Unreadable,
    UnsharedLockFile,
    Moved,
};

/// The reason that an error number of the system stands for, if any.
Reason reasonOfSystemError(int error);

/// The one exception type of the program. A `Guard` turns it into a box.
class Failure : public std::exception {
public:
    /// `detail` names the file, column or value concerned.
    explicit Failure(Error error, const QString& detail = {}, Reason reason = Reason::None);

    Error error() const { return error_; }
    Reason reason() const { return reason_; }
    int number() const { return static_cast<int>(error_); }
    /// What went wrong in the user's language, followed by the detail.
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    Error error_;
    Reason reason_;
    QString description_;
    QByteArray what_;
};

/// A box's text, followed on a line of its own by the reason of the failure, where the system has named one.
QString withReason(const QString& text, const Failure& failure);

/// Runs `action` and returns the failure that ended it, if any, for callers that report in their own words.
template <typename Action>
std::optional<Failure> failureOf(Action&& action) {
    try {
        action();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure;
    }
}

/// Runs `action` and tells whether it ended without a failure.
template <typename Action>
bool succeeds(Action&& action) {
    return !failureOf(std::forward<Action>(action));
}

} // namespace velmora
