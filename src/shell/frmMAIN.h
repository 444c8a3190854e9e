#pragma once

#include "platform/guard.h"
#include "platform/gui/workspace.h"
#include "shell/status_bar.h"
#include "store/project_database.h"
#include "workspace/working_copy.h"

#include <QMainWindow>

namespace velmora {

class Document;
class mdiAUTOSTART;
class mdiEINGABE;
class ProgressBar;
enum class PageId;

/// The main window. It lives for the whole run and owns the run's state.
class frmMAIN : public QMainWindow, public MainCommands {
public:
    /// Builds menus and status bar; no file is touched before `startUp`.
    frmMAIN(QString programFolder, User& user, const Clock& clock);
    ~frmMAIN() override;

    /// The load step. False when the program has to end at once; the user has been told why.
    bool startUp();
    /// The exit when the system ends the program: no question, no frame program, and unsaved work stays on disk.
    void endAtShutdown();
    /// Called after the last exit step.
    std::function<void()> onEnded;

    /// The run settings and the connections `cnnX` and `cnnX_V`.
    RunContext run;
    /// Holds the child windows; its size is `ScaleWidth` by `ScaleHeight`.
    Workspace& workspace;
    StatusBar& stbMAIN;
    /// Request to the record dialogs, and their answer (see `tag`).
    QString Tag;
    /// The working copy holds changes that the project database lacks.
    bool BOGEAENDERT = false;

    /// The user's login name in upper case.
    static QString BENUTZER();
    /// The folder of the suite's databases.
    static QString DATENBANKPFAD();
    /// The path of the working copy. Creates its folders.
    QString XMDBPFAD() const { return workingCopy_.path(); }
    /// A menu or menu item by its name, for instance "mnuNEU".
    QAction& menuItem(const QString& name) const;

    void mnuBEENDEN_Click() override;
    void mnuHILFE_Click();
    void stbMAIN_PanelClick(Panel panel) override;
    void hidePanel(Panel panel) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Who closes the window (`UnloadMode`).
    enum class Closer { CloseBox, Command };

    // frmMAIN.cpp
    /// Shows the marked records in panel 6.
    void DATENSATZANZEIGE();
    /// The guard of a menu command: its boxes bear the item's caption.
    Guard guardOf(const QString& item) const;
    /// No other command may start meanwhile.
    bool commandRunning() const { return !isEnabled() || recordInTransit_; }
    /// Switches File, Evaluate and Extras together.
    void setMenusEnabled(bool enabled);
    /// The start screen; the first call loads and shows it.
    mdiAUTOSTART& startScreen();
    ProgressBar& progressBar();
    /// The five pages of the marked record.
    Document& document();

    // frmMAIN_menus.cpp
    void buildMenus();

    // frmMAIN_start.cpp
    /// False when the program has to end at once. Cancel in `guard` leaves the rest to the caller.
    bool joinSuite(Guard& guard);
    void chooseDevelopmentProject();
    void provideWorkingCopy();
    /// Ends a start that was cancelled, or that has no working copy to work on, as the close box ends a run: the frame
    /// program offers the projects again. A copy that an interrupted run has left stays for a later start. False.
    bool abandonStart();

    // frmMAIN_save.cpp
    /// True when the project database has been replaced.
    bool save();
    void mnuSPEICHERN_Click();
    void mnuKOMPRIMIEREN_Click();

    // frmMAIN_exit.cpp
    void mnuSCHLIESSEN_Click();
    /// The whole exit. False when the program stays open.
    bool leave(Closer closer);
    bool QueryUnload(Closer closer);
    void Unload(bool keepWorkingCopy);

    // frmMAIN_records.cpp
    /// Shows the record list for a request of `tag`. True when the user has confirmed it.
    bool chooseRecord(const char* request);
    void mnuAUSWAHL_Click();
    void mnuEXPIMP_Click();
    void mnuLOESCHEN_Click();

    // frmMAIN_input.cpp
    void mnuNEU_Click();
    void mnuOEFFNEN_Click();
    /// Shows the record list until exactly one record is marked or the user gives up.
    std::optional<RecordId> chooseRecordToOpen();
    mdiEINGABE& showInputForm();
    void saveInput(Guard& guard);
    /// At the exit: asks whether to save what the input form holds, and saves it. False when the program stays open.
    bool settleInput();
    void closeInput(Guard& guard);

    // frmMAIN_evaluate.cpp
    void mnuAUSWERTEN_Click();
    void mnuEINGABEGRAFIK_Click();
    void mnuBERECHNEN_Click();
    void mnuNEUBERECHNEN_Click();
    void loadPages(PageId first);
    /// Shows a loaded page and the commands that work on pages.
    void showPage(PageId id);

    // frmMAIN_help.cpp
    void mnuFRAGEZEICHEN_Click();
    void showHelpTopic(int topic);
    void mnuREADME_Click();
    void mnuHINWEISE_Click();
    void mnuINFO_Click();

    // frmMAIN_panels.cpp
    void openPageChooser();
    void printPages();
    void copyScreen(Guard& guard);
    void sendToWordProcessor();
    void closePages();

    const QString programFolder_;
    WorkingCopy workingCopy_;
    std::unique_ptr<Document> document_;
    Connection cnnX_A_;              ///< the suite database; closed in development mode
    bool BORAHMEN_ = false;          ///< the exit starts the frame program
    bool runningProgramSet_ = false; ///< the user's row in the suite database names this program
    bool ended_ = false;
    bool recordInTransit_ = false; ///< the input form is reading or saving its record
};

} // namespace velmora
