#include "shell/frmEXPIMP.h"

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/gui/pointer.h"
#include "shell/folder_list.h"
#include "shell/tag.h"
#include "store/record_transfer.h"
#include "workspace/working_copy.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QStorageInfo>

#include <optional>

namespace velmora {
namespace {

constexpr const char* dialogTitle = "Export/Import";
constexpr Bilingual unsavedWork{"Projekt %1 hat ungespeicherte Änderungen aus einer unterbrochenen Ausführung!\n"
                                "Bitte öffnen Sie es vor dem Export und speichern oder verwerfen Sie die Änderungen.",
                                "Project %1 has unsaved changes from an interrupted run!\n"
                                "Please open it and save or discard the changes before you export to it."};
constexpr Bilingual unreadableList{"Die Liste des Projekts %1 kann nicht gelesen werden.",
                                   "The list of project %1 cannot be read."};
/// The item data of a record list: the record's key. The item of an empty list has none.
constexpr int keyRole = Qt::UserRole;

Guard plainGuard(User& user, const QString& title) {
    Guard guard(user, title, prefix::error);
    guard.showIcon(Icon::None);
    return guard;
}

/// The name under which the caption shows the project in a folder.
QString projectNameIn(const QString& folder) {
    return QFileInfo(QDir(folder).dirName()).completeBaseName();
}

/// Fills a list with the records of a project. A record that cannot be read leaves the list as it was, so that it
/// shows no record of another project beside the caption and the connection of this one.
void LISTEFUELLEN(Connection& project, QListWidget& list) {
    std::vector<std::pair<QString, RecordId>> records;
    for (const Row& record : project.query("SELECT [ID],[KEN],[KOM] FROM [E1] WHERE [KEN]<>'M' ORDER BY [KEN]"))
        records.emplace_back(record[1].toText() + " (" + record[2].orEmpty().toText() + ')', record[0].toInt32());
    list.clear();
    for (const auto& [text, id] : records)
        (new QListWidgetItem(text, &list))->setData(keyRole, id);
    if (list.count() == 0)
        list.addItem("<leer>");
}

/// From the top of the list to its end.
std::vector<RecordId> selectedRecords(const QListWidget& list) {
    std::vector<RecordId> records;
    for (int row = 0; row < list.count(); ++row)
        if (const QListWidgetItem* item = list.item(row); item->isSelected() && item->data(keyRole).isValid())
            records.push_back(item->data(keyRole).toInt());
    return records;
}

/// The mount points that hold files of users, and the one that `folder` lies on.
QStringList drives(const QString& folder) {
    QStringList roots{QStorageInfo(folder).rootPath(), QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.fileSystemType() != "tmpfs" && volume.fileSystemType() != "squashfs" &&
            QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    roots.removeAll(QString());
    roots.removeDuplicates();
    return roots;
}

/// Only its caption is bold: the controls in it name their own font.
QGroupBox* addFrame(QWidget* parent, const char* name, Place place) {
    auto* frame = add<QGroupBox>(parent, name, place);
    frame->setFont(arial(11.25, QFont::Bold));
    return frame;
}

QListWidget* addRecordList(QWidget* parent, const char* name, Place place) {
    auto* list = add<QListWidget>(parent, name, place);
    list->setFont(arial(9));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

/// A frame's caption would take an ampersand for the mark of an access key.
void setCaption(QGroupBox* frame, QString caption) {
    frame->setTitle(caption.replace('&', "&&"));
}

} // namespace

frmEXPIMP::frmEXPIMP(RunContext& run, QString XMDBPFAD, QString& Tag, QWidget* parent)
    : FixedDialog(parent, "frmEXPIMP", dialogTitle, {8535, 5205}, 11.25), run_(run), workingCopy_(std::move(XMDBPFAD)),
      tag_(Tag) {
    build();
    load();
}

void frmEXPIMP::build() {
    fraEXP_ = addFrame(this, "fraEXP", {120, 150, 3540, 4935});
    setCaption(fraEXP_, run_.text({"Externes Projekt", "External Project"}));
    drvEXP_ = add<QComboBox>(fraEXP_, "drvEXP", {270, 480, 3015, 345});
    dirEXP_ = add<FolderList>(fraEXP_, "dirEXP", {270, 870, 3015, 1620});
    drvEXP_->setFont(font());
    dirEXP_->setFont(font());
    lstEXP_ = addRecordList(fraEXP_, "lstEXP", {270, 2670, 3015, 1860});

    auto* fraIMP = addFrame(this, "fraIMP", {3900, 150, 4500, 4365});
    setCaption(fraIMP, run_.text({"Aktuelles Projekt: ", "Selected Projekt: "}) + run_.PROJEKT);
    lstIMP_ = addRecordList(fraIMP, "lstIMP", {240, 450, 4035, 3660});

    const auto addArrow = [&](const char* name, int left, const char* arrow, const char* tip) {
        auto* button = add<QPushButton>(this, name, {left, 4680, 675, 400}, arrow);
        button->setFont(arial(14.25));
        button->setToolTip(tip);
        button->setAutoDefault(false);
        return button;
    };
    cmdEXP_ = addArrow("cmdEXP", 3960, "◄", "Export");
    cmdEXP_->setEnabled(false);
    auto* cmdIMP = addArrow("cmdIMP", 4710, "►", "Import");
    addClose({6810, 4650, 1600, 400}, run_.text({"Schließen", "Quit"}));

    dirEXP_->chosen = std::bind_front(&frmEXPIMP::dirEXP_Change, this);
    connect(drvEXP_, &QComboBox::textActivated, this, dirEXP_->chosen);
    connect(cmdEXP_, &QPushButton::clicked, this, &frmEXPIMP::cmdEXP_Click);
    connect(cmdIMP, &QPushButton::clicked, this, [this] {
        if (cnnEXP_)
            exchange(*cnnEXP_, *lstEXP_, run_.cnnX, *lstIMP_, run_.PROJEKT);
    });
}

void frmEXPIMP::load() {
    const Hourglass hourglass;
    Guard guard = plainGuard(run_.user, programName);
    guard.step([&] { drvEXP_->addItems(drives(run_.projectFolder())); });
    if (guard.cancelled() || !showFolder(run_.PROJEKTSPFAD, programName))
        return;
    readList(programName, run_.PROJEKT, [&] { LISTEFUELLEN(run_.cnnX, *lstIMP_); });
}

bool frmEXPIMP::readList(const QString& title, const QString& project, const std::function<void()>& read) {
    Guard guard(run_.user, title, [&](const Failure& failure) {
        return failureText(prefix::error, failure) + '\n' + run_.text(unreadableList).arg(project);
    });
    guard.showIcon(Icon::None);
    guard.step(read);
    return !guard.cancelled();
}

void frmEXPIMP::dirEXP_Change(const QString& folder) {
    showFolder(folder, dialogTitle);
}

bool frmEXPIMP::showFolder(const QString& folder, const QString& title) {
    Guard guard = plainGuard(run_.user, title);
    if (!guard.step([&] {
            dirEXP_->setPath(folder);
            lstEXP_->clear();
        }))
        return !guard.cancelled();
    return readList(title, projectNameIn(folder), [&] { openProject(folder); });
}

void frmEXPIMP::openProject(const QString& folder) {
    const QFileInfo candidate(folder + '/' + programName + ".mdb");
    if (!candidate.exists() || candidate == QFileInfo(workingCopy_))
        return;

    // A database that cannot be opened or listed leaves the project before it as the export target, as the caption
    // says, with an empty list as for a folder without a project.
    auto external = std::make_unique<Connection>();
    openProjectDatabase(*external, candidate.filePath());
    LISTEFUELLEN(*external, *lstEXP_);
    cnnEXP_ = std::move(external);
    external_ = projectNameIn(folder);
    setCaption(fraEXP_, run_.text({"Projekt ", "Project "}) + external_);
    cmdEXP_->setEnabled(true);
}

void frmEXPIMP::cmdEXP_Click() {
    if (hasWorkSetAside(workingCopy_, cnnEXP_->path()))
        run_.user.warn(dialogTitle, run_.text(unsavedWork).arg(QDir(parentFolder(cnnEXP_->path())).dirName()));
    else
        exchange(run_.cnnX, *lstIMP_, *cnnEXP_, *lstEXP_, external_);
}

void frmEXPIMP::exchange(Connection& source, const QListWidget& from, Connection& target, QListWidget& to,
                         const QString& targetName) {
    if (from.selectedItems().isEmpty())
        return;
    UEBERTRAGEN(source, from, target);
    readList(dialogTitle, targetName, [&] { LISTEFUELLEN(target, to); });
}

void frmEXPIMP::UEBERTRAGEN(Connection& source, const QListWidget& list, Connection& target) {
    const Hourglass hourglass;
    Guard guard = plainGuard(run_.user, dialogTitle);
    // The records arrive together as the transfer ends, so that a killed run leaves the target as it was.
    std::optional<Transaction> transfer;
    guard.step([&] { transfer.emplace(target); });
    // Under a guard of its own, because the records copied before a Cancel stay.
    const auto commit = [&] {
        if (transfer)
            plainGuard(run_.user, dialogTitle).step([&] { transfer->commit(); });
    };
    Answer answer = Answer::Ok;
    for (const RecordId id : selectedRecords(list)) {
        guard.step([&] {
            const QString name = recordName(source, id);
            if (hasRecordNamed(target, name))
                answer = run_.user.ask({.title = programName,
                                        .text = "Datensatz " + name + " ist bereits vorhanden!",
                                        .buttons = Buttons::OkCancel});
            else
                copyRecord(source, id, target);
        });
        if (answer == Answer::Cancel)
            return commit();
    }
    commit();
}

void frmEXPIMP::done(int result) {
    if (cnnEXP_)
        tag_ = tag::ok;
    cnnEXP_.reset();
    QDialog::done(result);
}

} // namespace velmora
