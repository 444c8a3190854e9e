// The installed programs, operated from outside as a user does.

#include "program/installed_program.h"

#include "kernel/clsBERECHNEN.h"
#include "platform/numbers.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/gui/pdf_reader.h"

#include <QFile>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::HasSubstr;

QString fields(std::initializer_list<float> numbers) {
    QStringList texts;
    for (const float number : numbers)
        texts << numberText(number);
    return texts.join('\t');
}

/// Depth, pivot and all section forces of the marked record.
QString results(Connection& project) {
    return dumpOf(project, "SELECT HH,H2,Z,V,Q,M FROM E1 JOIN A1 USING (ID) JOIN A4 USING (ID) WHERE AKT ORDER BY I1");
}

class WorkingDay : public InstalledProgram {
protected:
    /// The page on the screen, without its footer, which tells the time.
    QImage shownPage() {
        knock("ctrl+s", "Anzeigen", "Escape");
        return screen().copy(0, 60, 1280, 500);
    }

    /// Types the wall into the form, and takes its earth pressures over from the last four records on offer.
    void enter(const RecordInput& wall) {
        const CalculationSettings& settings = wall.settings;
        press("alt+d n");
        type("MAUER\tVon Hand\t\t\t" + fields({wall.body.B, wall.body.A, wall.body.GA, settings.Z1, settings.Z2}));
        press("ctrl+Tab");
        type(fields({wall.loads.V, wall.loads.H, wall.loads.M}));
        press("ctrl+Tab ctrl+Tab");
        press("Tab Tab Tab Tab End Up Up Up Tab space Tab Tab Tab Tab Tab End Up Up Tab space ctrl+Tab");
        press("Tab Tab Tab Tab End Up Tab space Tab Tab Tab Tab Tab End Tab space ctrl+Tab");
        type(fields({settings.H0, settings.H2, settings.DELH, settings.DELH2, settings.HD, settings.DEZMAX}));
        press("Tab Down Down Tab");
        type(fields({settings.ZULEB}));
        press("Tab Down Down ctrl+s");
        awaitIdle();
    }
};

TEST_F(WorkingDay, ARecordIsEnteredCalculatedPrintedAndFoundAgain) {
    const RecordInput wall = exampleCantileverWall().input;
    TestRun reference;
    resetResultHeader(reference.db, addRecord(reference.db, "MAUER", "", wall));
    ASSERT_TRUE(clsBERECHNEN(reference.run, reference.progress).BERECHNUNG());

    QProcess& first = openLastProject();
    enter(wall);
    press("alt+a n");
    const QImage result = shownPage();

    press("alt+a e");
    QList<QImage> pages{shownPage()};
    while (pages.size() < 5) {
        press("Prior");
        const QImage next = shownPage();
        ASSERT_FALSE(pages.contains(next)) << "page " << pages.size() + 1;
        pages << next;
    }
    EXPECT_TRUE(pages[2] == result);

    press("ctrl+p", showing("Drucken"));
    press("Return", showing(mainWindow));
    awaitIdle();
    const PdfReader document(home() + "/VELMORA-MAUER.pdf");
    ASSERT_EQ(document.pageCount(), 5);
    for (int page = 1; page <= 5; ++page)
        EXPECT_THAT(document.text(page).toStdString(),
                    AllOf(HasSubstr("Seite " + std::to_string(page) + "/5"), HasSubstr("Von Hand")));

    press("Escape alt+d s s Return");
    awaitIdle();
    install();
    press("alt+d b", ending(first));
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS) << first.readAllStandardError().toStdString();
    Connection saved(root + "/PROJEKTE/BEISPIEL/VELMORA.mdb");
    EXPECT_EQ(dumpOf(saved, "SELECT KEN,AKT+0 FROM E1 ORDER BY KEN"), "ANKER|0;MAUER|1;PFAHL|0;WAND|0");
    EXPECT_EQ(results(saved), results(reference.db));

    // The record and its results are back: the stored results, and the input pages drawn from the stored input.
    openLastProject();
    press("alt+a b");
    EXPECT_TRUE(shownPage() == result);
    press("alt+a e");
    EXPECT_TRUE(shownPage() == pages[0]);
    press("Prior");
    EXPECT_TRUE(shownPage() == pages[1]);
}

TEST_F(WorkingDay, ClosingLeadsToTheFrameProgramAndFromThereIntoANewProject) {
    for (const char* file : {"VELMORA.hlp", "VELMORA.doc", "VELMORA_H.doc"})
        EXPECT_TRUE(QFile::exists(root + "/VELMORA/" + file)) << file;

    QProcess& first = openLastProject();
    press("alt+d s Return", ending(first));
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS) << first.readAllStandardError().toStdString();
    awaitWindow(frameWindow);
    press("alt+n", showing("Neues Projekt"));
    type("Nord 2");
    press("Return", showing(frameWindow));
    press("Return", showing(mainWindow));

    Connection suite(root + "/ARCHIV.mdb");
    EXPECT_EQ(dumpOf(suite, "SELECT PROG,PROJEKT FROM ADMIN"), "VELMORA|Nord 2");
}

TEST_F(WorkingDay, AMessageToAStandardErrorThatNobodyReadsEndsNothing) {
    // Nobody reads its standard error any more, as when the program that started it has ended, and Qt warns at the
    // start of an unknown rounding policy, as Qt 6.8 does of a locale that is not UTF-8.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    environment.insert("QT_SCALE_FACTOR_ROUNDING_POLICY", "Unknown");
    QProcess frame;
    frame.setProcessEnvironment(environment);
    frame.setWorkingDirectory(home());
    frame.setChildProcessModifier([&] {
        ::dup2(ends[1], STDERR_FILENO);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    frame.start(root + "/KARVEST");
    ::close(ends[1]);
    awaitWindow(frameWindow);
    press("alt+e", ending(frame));
    EXPECT_EQ(awaitEnd(frame), EXIT_SUCCESS);
}

TEST_F(WorkingDay, WithoutADisplayItSaysSo) {
    environment.remove("DISPLAY");
    QProcess& program = start(root + "/KARVEST", {"--start"});
    EXPECT_EQ(awaitEnd(program), EXIT_FAILURE);
    EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr("keine grafische Anzeige"));
}

} // namespace
} // namespace velmora
