#include "shell/shell_run.h"

#include "platform/files.h"
#include "store/suite.h"

#include <QMenu>
#include <QMenuBar>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartUp : public ShellRun {
protected:
    QString runningProgram() const { return dump(suiteDatabaseIn(root), "SELECT PROG FROM ADMIN"); }

    /// Text and tooltip.
    QString panel(int number) const {
        return window->stbMAIN.Panels(number).text() + '|' + window->stbMAIN.Panels(number).toolTip();
    }

    /// The captions below a menu or the bar; those of disabled entries stand in brackets.
    static QString captionsOf(const QWidget& menu) {
        QStringList captions;
        for (const QAction* entry : menu.actions()) {
            const QString caption = entry->isSeparator() ? "-" : entry->text();
            captions << (entry->isEnabled() ? caption : '[' + caption + ']');
        }
        return captions.join('|');
    }

    void expectRefusal(const char* german, const char* english) {
        EXPECT_FALSE(start());
        const ScopedLocale locale("en_GB");
        EXPECT_FALSE(start());
        EXPECT_THAT(user.messages(), ElementsAre(german, english));
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(QFile::exists(workingCopy()));
    }
};

TEST_F(StartUp, OpensACopyOfTheUsersProjectWithoutAQuestion) {
    addToProject({"W1", "Achse 3", {}});
    ASSERT_TRUE(start());

    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(db().path(), workingCopy());
    EXPECT_TRUE(window->run.cnnX_V.isOpen());
    EXPECT_FALSE(window->BOGEAENDERT);
    EXPECT_EQ(runningProgram(), "VELMORA");
    EXPECT_TRUE(panel(1).endsWith("/PROJEKTE/|" + root + "/PROJEKTE"));
    EXPECT_EQ(panel(2), "P1|Prüfer");
    EXPECT_EQ(panel(4), "VELMORA|Stavrolin");
    EXPECT_EQ(panel(6), "W1|Achse 3");
    EXPECT_THAT(visiblePanels(), IsEmpty());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->workspace.ActiveForm()->objectName(), "mdiAUTOSTART");
}

TEST_F(StartUp, SpeaksEnglishOnlyUnderAnEnglishLocale) {
    const struct {
        const char *locale, *bar, *tools, *closePanel;
    } cases[]{
        {"en_AU", "&File|&Evaluate|Tools|&?",
         "[Preset Data]|[Preset Electronic Data]|-|[Grafic Tools]|Compact Database", "Close|Back to the front window"},
        {"fr_FR", "&Datei|&Auswerten|E&xtras|&?", "[&Vorgaben]|[&Elektronikvorgaben]|-|[&Werkzeuge]|&Komprimieren",
         "Schließen|Zurück zum Startbildschirm"},
    };
    for (const auto& [name, bar, tools, closePanel] : cases) {
        const ScopedLocale locale(name);
        ASSERT_TRUE(start());
        EXPECT_EQ(captionsOf(*window->menuBar()), bar);
        EXPECT_EQ(captionsOf(*window->menuItem("mnuEXTRAS").menu()), tools);
        EXPECT_EQ(panel(15), closePanel);
    }
}

TEST_F(StartUp, RefusesAUserWithoutARow) {
    Connection(suiteDatabaseIn(root)).execute("UPDATE ADMIN SET BENUTZER='SOMEONE ELSE'");
    expectRefusal("VELMORA: Programm VELMORA kann nur über das Rahmenprogramm ausgeführt werden!",
                  "VELMORA: Program VELMORA can used only via the frame program!");
    EXPECT_EQ(runningProgram(), "KARVEST");
}

TEST_F(StartUp, RefusesAMissingProjectFolder) {
    QDir(root + "/PROJEKTE/P1").removeRecursively();
    expectRefusal("VELMORA: Projektsverzeichnis P1 existiert nicht!", "VELMORA: Project directory P1 dosn't exist!");
}

TEST_F(StartUp, RefusesAMissingEmptyDatabase) {
    removeFile(programFolder + "/VELMORA.mdb");
    expectRefusal("VELMORA: Die leere Datenbank VELMORA.mdb existiert nicht!\nKarvestos muß neu installiert werden!",
                  "VELMORA: The empty database VELMORA.mdb dosn't exist!\nKarvesto has to be installed again!");
    EXPECT_EQ(runningProgram(), "VELMORA");
}

TEST_F(StartUp, ReportsMissingSuiteDatabasesAndThenRefuses) {
    databaseFolderSetting.write(root + "/nowhere");
    EXPECT_FALSE(start());
    ASSERT_EQ(user.boxes.size(), 4);
    EXPECT_TRUE(user.messages().front().startsWith("VELMORA: QX-Error: 53\n"));
    EXPECT_TRUE(user.messages().back().contains("Rahmenprogramm"));
}

TEST_F(StartUp, AfterCancelTheWindowOpensAndLeavesAnEarlierRunsCopyAlone) {
    start();
    db().insert("E1", {{"ID", 1}, {"KEN", "UNSAVED"}});
    removeFile(defaultsDatabaseIn(root));
    user.answers = {Answer::Cancel};

    ASSERT_TRUE(start());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(user.boxes.size(), 1);
    for (const char* command : {"mnuSPEICHERN", "mnuKOMPRIMIEREN", "mnuBEENDEN"})
        choose(command);

    EXPECT_TRUE(ended);
    EXPECT_EQ(dump(workingCopy(), "SELECT KEN FROM E1"), "UNSAVED");
    EXPECT_EQ(dump(projectDatabase(), "SELECT KEN FROM E1"), "");
}

TEST_F(StartUp, DevelopmentModeNeedsNoSuiteAndWritesNothingToIt) {
    programFolder = root + "/my-Source";
    makeFolder(root + "/TE0000.00");
    createProjectDatabase(root + "/TE0000.00/VELMORA.mdb");
    Connection(suiteDatabaseIn(root)).execute("UPDATE ADMIN SET PROG='OTHER'");

    ASSERT_TRUE(start());
    EXPECT_EQ(window->run.PROJEKTSPFAD, root);
    EXPECT_EQ(panel(2), "TE0000.00|" + frmMAIN::BENUTZER());
    EXPECT_TRUE(db().isOpen());
    EXPECT_FALSE(window->run.cnnX_V.isOpen());
    choose("mnuBEENDEN");

    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(runningProgram(), "OTHER");
}

TEST(FolderPanel, DropsLeadingLevelsOfALongPath) {
    const std::pair<const char*, const char*> cases[]{
        {"/srv/projekte/statik", "/srv/projekte/statik/"},
        {"/srv/projekte/statik2", " ... srv/projekte/statik2/"},
        {"/srv/projekte/statik/2003", " ... /statik/2003/"},
        {"/srv/ein-sehr-langer-ordnername", " ... /ein-sehr-langer-ordnername/"},
    };
    for (const auto& [folder, shown] : cases)
        EXPECT_EQ(shortenedFolder(folder), shown);
}

} // namespace
} // namespace velmora
