// The "?" menu.

#include "shell/frmMAIN.h"

#include "platform/documents.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/pointer.h"
#include "shell/frmINFO.h"

#include <QAction>
#include <QFile>

namespace velmora {
namespace {

/// A file that comes with the program, and the menu item that opens it.
struct ShippedFile {
    const char* item;
    const char* ending;
    const char* title;

    // The ending can hold more than the extension: for `hints` the path is the program folder, a
    // slash, programName and `_H.doc`.
    QString in(const QString& programFolder) const { return programFolder + '/' + programName + ending; }
};

constexpr ShippedFile helpFile{"mnuHILFE", ".hlp", "?/Hilfe"};
constexpr ShippedFile readMe{"mnuREADME", ".doc", "?/ReadMe"};
constexpr ShippedFile hints{"mnuHINWEISE", "_H.doc", "?/Hinweise"};

// Catches the failure here, in a box titled with the menu path, so the two handlers that call it
// need no guard.
void openDocument(const ShippedFile& document, const QString& programFolder, User& user) {
    const Hourglass hourglass;
    Guard(user, document.title, prefix::error).step([&] { openInWordProcessor(document.in(programFolder)); });
}

} // namespace

// Runs whenever the menu is about to open, so an item is grey if its file is absent at that
// moment.
void frmMAIN::mnuFRAGEZEICHEN_Click() {
    for (const ShippedFile& file : {helpFile, readMe, hints})
        menuItem(file.item).setEnabled(QFile::exists(file.in(programFolder_)));
}

void frmMAIN::mnuHILFE_Click() {
    showHelpTopic(helpContents);
}

// Serves the Help item and also the help of the compaction offer in save(), which passes a topic
// of its own.
void frmMAIN::showHelpTopic(int topic) {
    const Hourglass hourglass;
    Guard(run.user, helpFile.title, prefix::error).step([&] {
        showHelp(*this, helpFile.title, helpFile.in(programFolder_), run.SPRACHE, topic);
    });
}

void frmMAIN::mnuREADME_Click() {
    openDocument(readMe, programFolder_, run.user);
}

void frmMAIN::mnuHINWEISE_Click() {
    openDocument(hints, programFolder_, run.user);
}

void frmMAIN::mnuINFO_Click() {
    frmINFO(run, startScreen(), this).exec();
}

} // namespace velmora
