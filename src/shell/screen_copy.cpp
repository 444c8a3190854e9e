/*
 * Asks for a file name and saves the screen picture under it. The proposal has its separators
 * replaced, but the user may edit it, so saving checks the name again.
 */
#include "shell/screen_copy.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gui/windows.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>

namespace velmora {
namespace {

QString withoutSeparators(QString name) {
    return name.replace('/', '_').replace('\\', '_').replace(QChar::Null, '_');
}

QString bitmapFile(const QString& folder, const QString& name) {
    return folder + '/' + name + ".bmp";
}

} // namespace

QString askScreenCopyName(User& user, const QString& folder, const QString& records) {
    // Records "A/B" propose "A_B-1".
    const QString proposal = withoutSeparators(records) + "-1";
    return user.input(
        "KOPIE", "Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: " + bitmapFile(folder, proposal), proposal);
}

void saveScreenCopy(QWidget& window, const QString& folder, const QString& name) {
    if (name != withoutSeparators(name))
        throw Failure(Error::InvalidArgument, name);
    const QImage picture = screenImage(window);
    // Done before the file is written, so the clipboard has the picture even if saving fails.
    QGuiApplication::clipboard()->setImage(picture);

    // Encoding in memory first means that a failure here leaves an existing file untouched.
    QBuffer bitmap;
    if (!picture.save(&bitmap, "BMP"))
        throw Failure(Error::FileAccess, bitmapFile(folder, name));
    refuseDatabase(bitmapFile(folder, name));
    replaceFile(bitmapFile(folder, name), bitmap.data());
}

} // namespace velmora
