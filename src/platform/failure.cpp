/*
 * Turns error codes and reasons into text in the user's language. A `Failure` builds its
 * description once, when it is made, from the meaning of its error and the detail; the reason is
 * only stored, and `withReason` adds its sentence when a text is to be shown.
 * `reasonOfSystemError` gives callers the reason to store where a system call failed.
 */
#include "platform/failure.h"

#include "platform/locale.h"

#include <cerrno>

namespace velmora {
namespace {

// The texts carry no full stop, because the constructor of `Failure` may put a colon and the
// detail behind them. The German one comes first in each pair. There is no `default`, so a
// compiler that checks switches over enumerations can point out an error without a text.
Bilingual meaning(Error error) {
    switch (error) {
    case Error::InvalidArgument:
        return {"Ungültiger Wert", "Invalid value"};
    case Error::Overflow:
        return {"Überlauf", "Overflow"};
    case Error::OutOfMemory:
        return {"Der Arbeitsspeicher reicht nicht", "Not enough memory"};
    case Error::OutOfRange:
        return {"Index außerhalb des Bereichs", "Index out of range"};
    case Error::DivisionByZero:
        return {"Division durch Null", "Division by zero"};
    case Error::TypeMismatch:
        return {"Der Wert hat den falschen Typ", "The value has the wrong type"};
    case Error::FileNotFound:
        return {"Datei nicht gefunden", "File not found"};
    case Error::FileExists:
        return {"Die Datei gibt es schon", "The file exists already"};
    case Error::FileAccess:
        return {"Fehler beim Zugriff auf die Datei", "Cannot access the file"};
    case Error::MissingObject:
        return {"Ein benötigtes Objekt fehlt", "A required object is missing"};
    case Error::NullValue:
        return {"Ein benötigter Wert fehlt", "A required value is missing"};
    case Error::InvalidProperty:
        return {"Ungültige Einstellung", "Invalid setting"};
    case Error::CannotStart:
        return {"Das Programm lässt sich nicht starten", "The program cannot be started"};
    case Error::Printer:
        return {"Fehler beim Drucken", "Printing failed"};
    case Error::Database:
        return {"Datenbankfehler", "Database error"};
    case Error::NotOurDatabase:
        return {"Die Datei ist keine Datenbank dieses Programms", "The file is not a database of this program"};
    case Error::DamagedDatabase:
        return {"Die Datenbank ist beschädigt", "The database is damaged"};
    case Error::ConnectionClosed:
        return {"Die Datenbank ist nicht geöffnet", "The database is not open"};
    case Error::TextTooLong:
        return {"Der Text ist zu lang für die Spalte", "The text is too long for the column"};
    case Error::TransactionLost:
        return {"Die Änderungen wurden nach einem Fehler zurückgenommen", "The changes were undone after an error"};
    case Error::DialogCancelled:
        return {"Abgebrochen", "Cancelled"};
    // Leaves the switch for the last line, which also serves a value that no case names.
    case Error::Internal:
        break;
    }
    return {"Interner Fehler", "Internal error"};
}

// Whole sentences, unlike the meanings of errors, since each goes on a line of its own. "Sie" and
// "It" mostly point back to the file that the line above names, so a failure with such a reason
// should carry that file as its detail.
Bilingual meaning(Reason reason) {
    switch (reason) {
    case Reason::DiskFull:
        return {"Auf dem Datenträger ist kein Platz mehr frei.", "There is no space left on the disk."};
    case Reason::NoPermission:
        return {"Es fehlt die Berechtigung zum Schreiben.", "There is no permission to write."};
    case Reason::NoReadPermission:
        return {"Es fehlt die Berechtigung zum Lesen.", "There is no permission to read."};
    case Reason::Locked:
        return {"Die Datei ist von einem anderen Programm gesperrt.", "The file is locked by another program."};
    case Reason::SavedByAnotherRun:
        return {"Ein anderer Lauf von VELMORA speichert gerade in das Projekt.",
                "Another run of VELMORA is saving into the project just now."};
    case Reason::NotAFile:
        return {"Sie ist eine Verknüpfung, ein Ordner oder sonst keine gewöhnliche Datei.",
                "It is a link, a folder or something else than a plain file."};
    case Reason::OtherAccount:
        return {"Sie gehört einem anderen Konto.", "It belongs to another account."};
    case Reason::DraftReplaced:
        return {"Ihr neuer Inhalt wird zuerst neben ihr geschrieben, und dort wurde etwas anderes an seine Stelle "
                "gesetzt: eine Verknüpfung, ein Ordner oder die Datei eines anderen Kontos. Sie bleibt, wie sie war.",
                "Its new content is written beside it first, and there something else has been put in its place: a "
                "link, a folder or another account's file. It stays as it was."};
    case Reason::DraftLinked:
        return {"Ihr neuer Inhalt wird zuerst neben ihr geschrieben, und dort hat er einen zweiten Namen bekommen "
                "(eine feste Verknüpfung), über den ihn ein anderer ändern könnte. Sie bleibt, wie sie war.",
                "Its new content is written beside it first, and there it has been given a second name (a hard "
                "link), through which someone else could change it. It stays as it was."};
    case Reason::FolderMoved:
        return {"Der Ordner des Projekts wurde verschoben, umbenannt oder gelöscht, seit es geöffnet wurde.",
                "The project's folder has been moved, renamed or deleted since the project was opened."};
    // Says why a file is left alone, not what failed inside one; the errors `Database` and
    // `DamagedDatabase` are for that.
    case Reason::Database:
        return {"Sie ist eine Datenbank und wird nicht überschrieben.",
                "It is a database, which is never overwritten."};
    case Reason::Unreadable:
        return {"Sie kann nicht gelesen werden und wird daher nicht überschrieben.",
                "It cannot be read, so it is not overwritten."};
    // The longest text, because the user cannot solve this alone: it names who can, and what will
    // solve it without further steps.
    case Reason::UnsharedLockFile:
        return {"Dieses Konto darf die Sperrdatei nicht schreiben, und auf diesem Dateisystem kann sie nicht sicher "
                "ersetzt werden. Sobald ihr Besitzer das nächste Mal mit VELMORA in dieses Projekt speichert, dürfen "
                "alle sie schreiben, die den Ordner schreiben dürfen. Bis dahin kann er oder der Verwalter ihr das "
                "Schreibrecht für die Gruppe geben.",
                "This account may not write the lock file, and on this file system it cannot be replaced safely. As "
                "soon as its owner next saves into this project with VELMORA, all who may write the folder may write "
                "it. Until then the owner or the administrator can give the group write permission for it."};
    case Reason::Moved:
        return {"Sie wurde verschoben oder ersetzt, während sie geöffnet war.",
                "It was moved or replaced while it was open."};
    // No reason is the normal case for many failures, not an error of its own.
    case Reason::None:
        break;
    }
    // Empty in both languages, which `withReason` takes as the sign to add nothing.
    return {"", ""};
}

} // namespace

// Takes a value of `errno`. The caller has to read it right after the failed call, before another
// call can change it.
Reason reasonOfSystemError(int error) {
    switch (error) {
    // A used-up quota and a file over the size limit count as a full disk too: in each case there
    // is no more room for the data.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Reason::DiskFull;
    // A read-only file system counts as missing permission. These codes do not tell reading from
    // writing, and the reason chosen speaks of writing; a caller that failed to read has to choose
    // `NoReadPermission` itself.
    case EACCES:
    case EPERM:
    case EROFS:
        return Reason::NoPermission;
    // `EAGAIN` is what a lock request that does not wait gives when another holds the lock, and
    // `ETXTBSY` what opening a running program for writing gives.
    case EBUSY:
    case EAGAIN:
    case ETXTBSY:
        return Reason::Locked;
    // `ENOENT`, for one, ends here, and the user then sees the failure's description alone.
    default:
        return Reason::None;
    }
}

// `FileNotFound` with the detail "/tmp/a.odt" gives "File not found: /tmp/a.odt" in English; an
// empty detail leaves out the colon as well. The language is fixed at this moment. `what_` is made
// from `description_`, and members are initialised in the order of their declaration, so
// `description_` has to be declared before it.
Failure::Failure(Error error, const QString& detail, Reason reason)
    : error_(error), reason_(reason),
      description_(meaning(error).in(userLanguage()) + (detail.isEmpty() ? "" : ": " + detail)),
      what_(description_.toUtf8()) {}

// The caller chooses the text, which need not be the failure's own description. "Cannot save" with
// `Reason::DiskFull` becomes "Cannot save", a line break and "There is no space left on the
// disk."; without a reason the text comes back unchanged, with no empty line behind it.
QString withReason(const QString& text, const Failure& failure) {
    const QString reason = meaning(failure.reason()).in(userLanguage());
    return reason.isEmpty() ? text : text + '\n' + reason;
}

} // namespace velmora
