#include "platform/documents.h"

#include "platform/failure.h"
#include "platform/locale.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace velmora {
namespace {

/// Tried in this order when the desktop has no preference.
constexpr const char* commonWordProcessors[]{"libreoffice", "soffice", "abiword", "calligrawords"};

constexpr Bilingual noWordProcessor{"Es ist keine Textverarbeitung installiert. Das Dokument liegt hier: ",
                                    "No word processor is installed. The document is here: "};

/// The text of the desktop entry that opens text documents, or nothing.
QString preferredEntry() {
    constexpr int patienceMilliseconds = 3000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", "application/vnd.oasis.opendocument.text"});
    query.waitForFinished(patienceMilliseconds);
    const QString name = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    QFile entry(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name));
    return entry.exists() && entry.open(QIODevice::ReadOnly) ? QString::fromUtf8(entry.readAll()) : QString();
}

QString valueOf(const QString& entry, const QString& key) {
    return QRegularExpression('^' + key + " *= *(.*)$", QRegularExpression::MultilineOption).match(entry).captured(1);
}

/// The command line with which the desktop's own choice opens the document, or nothing.
QStringList preferredCommand(const QString& document) {
    const QString entry = preferredEntry();
    // A desktop without a word processor offers its archive manager for these files.
    if (!valueOf(entry, "Categories").contains("WordProcessor"))
        return {};
    QStringList command;
    for (const QString& word : QProcess::splitCommand(valueOf(entry, "Exec"))) {
        if (!word.startsWith('%'))
            command << word;
        else if (word.compare("%f", Qt::CaseInsensitive) == 0 || word.compare("%u", Qt::CaseInsensitive) == 0)
            command << document;
    }
    return command.contains(document) ? command : QStringList();
}

bool start(const QStringList& command) {
    return !command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1));
}

} // namespace

void openInWordProcessor(const QString& path) {
    const QString document = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(document))
        throw Failure(Error::FileNotFound, document);
    if (start(preferredCommand(document)))
        return;
    for (const char* program : commonWordProcessors)
        if (start({program, document}))
            return;
    throw Failure(Error::CannotStart, noWordProcessor.in(userLanguage()) + document);
}

} // namespace velmora
