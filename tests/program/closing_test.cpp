// The installed program closed by the desktop while its input form holds what the user has typed.

#include "program/faulty_run.h"

namespace velmora {
namespace {

class ClosingWithInput : public InstalledProgram {
protected:
    /// Starts a new record "NEU" with a comment and a width, and leaves the focus in the width. The text has no
    /// letters beyond ASCII, which the X server may drop when they are typed in a hurry.
    void typeRecord(const QString& width) {
        press("alt+d n");
        type("NEU\tVor dem Ende\t\t\t" + width);
    }

    /// As the window manager does at Alt+F4, and at its close box: it asks the window to close.
    void closeMainWindow() { press("alt+F4", showing("Beenden")); }

    /// Waits for a box of that title other than the window `other`, and gives its window.
    QString awaitBox(const QString& title, const QString& other = {}) {
        QString window;
        await("the box " + title, [&] {
            window = run("xdotool", {"getactivewindow"});
            return window != other && activeWindow() == title;
        });
        return window;
    }

    /// Comment and width of the record "NEU" in the project; empty when it has none.
    QString saved() {
        Connection project(root + "/PROJEKTE/BEISPIEL/VELMORA.mdb");
        return dumpOf(project, "SELECT KOM, B FROM E1 JOIN E2 USING (ID) WHERE KEN='NEU'");
    }

    inline static const QString savedRecord = "Vor dem Ende|0.5";
};

TEST_F(ClosingWithInput, YesSavesTheRecordAndThenAsksForTheProject) {
    QProcess& program = openLastProject();
    typeRecord("0,5");
    // The close box in the top right corner of the main window, which fills the screen.
    click({1271, 9}, showing("Beenden"));
    const QString record = awaitBox("Beenden");
    press("Return", leaving(record));
    awaitBox("Beenden", record);
    press("Return", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    awaitWindow(frameWindow);
    EXPECT_EQ(saved(), savedRecord);
}

TEST_F(ClosingWithInput, NoDropsTheInputAndEnds) {
    QProcess& program = openLastProject();
    typeRecord("0,5");
    closeMainWindow();
    awaitBox("Beenden");
    press("Tab space", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_EQ(saved(), "");
}

TEST_F(ClosingWithInput, CancelKeepsTheProgramAndTheFormWithItsInput) {
    QProcess& program = openLastProject();
    typeRecord("0,5");
    closeMainWindow();
    awaitBox("Beenden");
    press("Escape", showing(mainWindow));
    awaitWindowOf(program, mainWindow);

    // What the form holds is saved as ever.
    press("ctrl+s");
    awaitIdle();
    press("alt+d s s Return");
    awaitIdle();
    EXPECT_EQ(saved(), savedRecord);
    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
}

TEST_F(ClosingWithInput, ARefusedValueKeepsTheProgramAndTheFormWithTheBoxThatSaysWhy) {
    QProcess& program = openLastProject();
    typeRecord("x");
    closeMainWindow();
    awaitBox("Beenden");
    press("Return", showing("Pfahlbreite"));
    press("Return", showing(mainWindow));
    awaitWindowOf(program, mainWindow);
    EXPECT_EQ(saved(), "");

    // The focus is back in the refused field.
    press("ctrl+a");
    type("0,5");
    press("ctrl+s");
    awaitIdle();
    press("alt+d b", either(showing("Beenden"), ending(program)));
    awaitBox("Beenden");
    press("Return", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_EQ(saved(), savedRecord);
}

/// The example project with V = 500 kN in its marked record "PFAHL".
class ClosingWithAChangedRecord : public FaultyRun {
protected:
    ClosingWithAChangedRecord() { setLoad(500); }

    void setLoad(double V) {
        Connection(projectDatabase())
            .execute("UPDATE E3 SET V=" + QString::number(V) + " WHERE ID=(SELECT ID FROM E1 WHERE KEN='PFAHL')");
    }
    double storedLoad() {
        Connection project(projectDatabase());
        return project.query("SELECT V FROM E3 JOIN E1 USING (ID) WHERE KEN='PFAHL'").at(0).at(0).toDouble();
    }
};

TEST_F(ClosingWithAChangedRecord, AChangePastTheSixthDigitIsAskedForAndTheDefaultAnswersSaveIt) {
    // V is stored with single precision: as the single nearest to the typed 500,0001.
    const double typed = 500.0001f;
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Alt+F4");
        setLoad(500);
        QProcess& program = startWith({});
        press("alt+d Down Return", showing("Datei/Öffnen"));
        press("Return", leaving());
        ASSERT_TRUE(awaitIdleUnlessEnded(program));
        // The field V on the tab of the loads.
        press("ctrl+Tab");
        click({456, 173});
        press("ctrl+a");
        type("500,0001");
        if (closeBox)
            click({1271, 9}, showing("Beenden"));
        else
            press("alt+F4", showing("Beenden"));

        // The record, whether to overwrite it, the project: each answered with Return.
        for (const char* box : {"Beenden", "OK", "Beenden"})
            EXPECT_TRUE(answerUnlessEnded(program, box)) << box;
        EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
        EXPECT_EQ(storedLoad(), typed) << QString::number(storedLoad(), 'g', 17).toStdString();

        awaitWindow(frameWindow);
        // The frame program ends.
        press("alt+e", leaving());
    }
}

} // namespace
} // namespace velmora
