#include "shell/frmAUSWAHL.h"

#include "platform/guard.h"
#include "platform/gui/pointer.h"
#include "platform/gui/windows.h"
#include "shell/tag.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>

namespace velmora {
namespace {

constexpr int idRole = Qt::UserRole;
constexpr int commentRole = Qt::UserRole + 1;

/// Without a marked record the list opens with nothing chosen while its first entry is current, and a key that
/// leads to the current entry would choose nothing. Here every key that moves through the list chooses.
class RecordList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool noChoice = selectedItems().isEmpty();
        QListWidget::keyPressEvent(event);
        if (noChoice && selectedItems().isEmpty() && currentItem() && movesThroughTheList(event->key()))
            currentItem()->setSelected(true);
    }

private:
    static bool movesThroughTheList(int key) {
        return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Up || key == Qt::Key_Down ||
               key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    }
};

Bilingual captionFor(const QString& request) {
    if (request == tag::select)
        return {"Datei/Auswahl", "File/Select"};
    if (request == tag::open)
        return {"Datei/Öffnen", "File/Open"};
    if (request == tag::remove)
        return {"Datei/Löschen", "File/Delete"};
    return {"Auswahl", "Auswahl"};
}

} // namespace

frmAUSWAHL::frmAUSWAHL(RunContext& run, QString& Tag, Workspace& workspace)
    : FixedDialog(workspace.window(), "frmAUSWAHL", run.text(captionFor(Tag)), {2565, 4560}, 11.25), run_(run),
      tag_(Tag), lstKEN_(add<RecordList>(this, "lstKEN", {240, 330, 2070, 2865})) {
    move(workspace.window()->pos() + QPoint(workspace.width() / 5, std::max(0, workspace.height() - height()) / 3));

    lstKEN_->setUniformItemSizes(true);
    addOk(this, {570, 3390, 1440, 400})->setDefault(true);
    addCancel(this, {570, 3870, 1440, 400}, run.text({"Abbrechen", "Cancel"}));

    const Hourglass hourglass;
    Guard(run.user, windowTitle(), prefix::error).step([&] { listRecords(); });
    connect(lstKEN_, &QListWidget::itemSelectionChanged, this, &frmAUSWAHL::showComment);
    connect(lstKEN_, &QListWidget::itemClicked, this, &frmAUSWAHL::showComment);
}

void frmAUSWAHL::listRecords() {
    QListWidgetItem* marked = nullptr;
    for (const Row& record : run_.cnnX.query("SELECT [ID],[KEN],[KOM],[AKT] FROM [E1] WHERE [ID]>0 ORDER BY [KEN]")) {
        auto* entry = new QListWidgetItem(record[1].orEmpty().toText(), lstKEN_);
        entry->setData(idRole, record[0].toInt32());
        entry->setData(commentRole, record[2].orEmpty().toText());
        if (record[3].orEmpty().toBool())
            marked = entry;
    }
    lstKEN_->setCurrentItem(marked);
}

void frmAUSWAHL::showComment() {
    const auto selected = lstKEN_->selectedItems();
    setPlainToolTip(*lstKEN_, selected.isEmpty() ? QString() : selected.front()->data(commentRole).toString());
}

void frmAUSWAHL::accept() {
    Guard guard(run_.user, windowTitle(), prefix::error);
    guard.step([&] {
        const Hourglass hourglass;
        Transaction transaction(run_.cnnX);
        run_.cnnX.execute("UPDATE [E1] SET [AKT]=false WHERE [ID]>0");
        for (const QListWidgetItem* entry : lstKEN_->selectedItems())
            run_.cnnX.update("E1", {{"AKT", true}}, {{"ID", entry->data(idRole).toInt()}});
        transaction.commit();
    });
    if (guard.cancelled())
        return;
    // After a failure the old mark still stands, and Open or Delete would take a record that was not chosen.
    if (guard.succeeded())
        tag_ = tag::ok;
    QDialog::accept();
}

void frmAUSWAHL::reject() {
    tag_ = tag::cancelled;
    QDialog::reject();
}

void frmAUSWAHL::closeEvent(QCloseEvent* event) {
    event->accept();
}

} // namespace velmora
