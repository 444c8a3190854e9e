#pragma once

#include "platform/gui/fixed_dialog.h"
#include "store/run_context.h"

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QListWidget;

namespace velmora {

class FolderList;

/// The export/import dialog: copies whole records between the working copy and another project's database.
class frmEXPIMP : public FixedDialog {
public:
    /// The load step; show the dialog with `exec`. `XMDBPFAD` is the working copy. `Tag` is the main window's: it
    /// becomes "OK" when the dialog closes after an external project was opened in it.
    frmEXPIMP(RunContext& run, QString XMDBPFAD, QString& Tag, QWidget* parent = nullptr);

    /// The unload step.
    void done(int result) override;

private:
    void build();
    void load();
    void dirEXP_Change(const QString& folder);
    /// Goes to the folder and opens the project database in it, if there is one. Reports a failure in a box whose
    /// title is `title`, and returns false after its Cancel.
    bool showFolder(const QString& folder, const QString& title);
    /// Opens the project database in the folder, if there is one, and lists its records. Throws on failure.
    void openProject(const QString& folder);
    /// Runs `read`, which reads a project's list of records. Its failure box names the project; false after Cancel.
    bool readList(const QString& title, const QString& project, const std::function<void()>& read);
    void cmdEXP_Click();
    /// Copies the records selected in `from`, then refills `to`, the list of the project `targetName`.
    void exchange(Connection& source, const QListWidget& from, Connection& target, QListWidget& to,
                  const QString& targetName);
    /// Copies the records selected in the source's list.
    void UEBERTRAGEN(Connection& source, const QListWidget& list, Connection& target);

    RunContext& run_;
    QString workingCopy_;
    QString& tag_;
    std::unique_ptr<Connection> cnnEXP_; ///< the external project; null until one is open (`BOOFFEN`)
    QString external_;                   ///< its name, as its caption shows it

    QGroupBox* fraEXP_ = nullptr;
    QComboBox* drvEXP_ = nullptr;
    FolderList* dirEXP_ = nullptr;
    QListWidget* lstEXP_ = nullptr;
    QListWidget* lstIMP_ = nullptr;
    QPushButton* cmdEXP_ = nullptr;
};

} // namespace velmora
