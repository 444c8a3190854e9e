/*
 * Checks the form as a user meets it on the screen and at the keyboard: room for captions, the
 * order of the Tab key, scrolling, the wheel, shortcuts, pasting and the decimal key of the number
 * pad. Tests of the whole layout first bring up the controls that a fresh form hides or disables,
 * as geometry and Tab order are to hold with them in place. The others start from a form with a
 * name, whose focus is already in txtKOM.
 */
#include "input/form_run.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr int tabCount = 7;

/// Shows the controls that a fresh form hides.
void showEverything(FormRun& f) {
    // The name comes first, so that the focus may leave that field. The pile then enables fields
    // that a wall keeps disabled.
    f.type("W1");
    f.pick("cboBVERF", 1);
    f.click("optKREG(3)");
    for (const char* frame : {"fraLS(0)", "fraLS(1)", "fraRS(0)", "fraRS(1)", "fraWD"})
        f.control(frame).show();
}

TEST(InputLayout, NoControlIsClippedOrCoveredInEitherLanguage) {
    for (const char* locale : {"de_DE", "en_US"}) {
        FormRun f(locale);
        showEverything(f);
        std::vector<QWidget*> containers{&f.control("fraKEN")};
        for (QGroupBox* frame : f.form->findChildren<QGroupBox*>()) {
            containers.push_back(frame);
            EXPECT_LT(frame->fontMetrics().horizontalAdvance(frame->title()) + 16, frame->width());
        }
        for (const QWidget* container : containers) {
            // The area of the siblings seen so far. A control is compared before its own rectangle
            // is added, as it would otherwise overlap itself. Only direct children are taken,
            // because geometry() counts from the parent.
            QRegion taken;
            for (const QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                SCOPED_TRACE((container->objectName() + '/' + control->objectName()).toStdString());
                EXPECT_TRUE(container->rect().contains(control->geometry()));
                EXPECT_FALSE(taken.intersects(control->geometry()));
                taken += control->geometry();
                // Labels and buttons carry captions that differ in length between the languages,
                // so their size is held against the text.
                if (control->inherits("QLabel") || control->inherits("QPushButton")) {
                    EXPECT_GE(control->width(), control->sizeHint().width());
                    EXPECT_GE(control->height(), control->fontMetrics().height());
                }
            }
        }
        const auto& tabs = f.control<QTabWidget>("SSTab");
        EXPECT_LE(tabs.tabBar()->sizeHint().width(), tabs.width());
        // This relies on the last click in showEverything, which left the tab of optKREG(3) as the
        // current one.
        EXPECT_TRUE(tabs.currentWidget()->rect().contains(f.control("frae(5)").geometry()));
    }
}

TEST(InputLayout, TabKeyFollowsTheEye) {
    FormRun f;
    showEverything(f);
    const std::array<QString, tabCount> orders{
        "cboBVERF cboEBERA cboEBERP txtB txtL txtA txtGA txtZ1 txtZ2",
        "txtV txtH txtM",
        "cmdH(0) cmdW(0) cmdK(0) cmdE(0)",
        "msgFLX(1) cmdH(1) cmdW(1) cmdK(1) cmdE(1) cboKENLS(0) cmdLS(0) cmdH(2) cmdW(2) cmdK(2) cmdE(2) cboKENLS(1) "
        "cmdLS(1)",
        "cmdH(3) cmdW(3) cmdK(3) cmdE(3) cboKENRS(0) cmdRS(0) cmdH(4) cmdW(4) cmdK(4) cmdE(4) cboKENRS(1) cmdRS(1)",
        "txtH0 txtH2 txtDELH txtDELH2 txtHD txtDEZMAX optKREG(3) txtDE txtETAG txtZULEB optKRIT(0) txtKAA1 txtKAA2 "
        "txtKAP1 txtKAP2",
        "cmdH(5) cmdW(5) cmdK(5) cmdE(5) cboKENWD cmdWD cmdH(6) cmdW(6) cmdK(6) cmdE(6)",
    };
    // With a row in it, grid 1 becomes a Tab stop and heads the order of its tab. The empty grids
    // are passed over and appear in none of the orders.
    f.click("cmdH(1)");
    for (int tab = 0; tab < tabCount; ++tab) {
        f.click(static_cast<Tab>(tab));
        f.click("txtKEN");
        f.type("\t");
        EXPECT_EQ(f.focused(), "txtKOM");
        // One stop lies between txtKOM and the first control of the page. It is passed without
        // being recorded.
        f.type("\t\t");
        QStringList visited;
        // The round ends back at txtKEN. The limit of 30, twice the longest order of 15 stops,
        // ends the loop if the focus gets caught somewhere.
        for (; f.focused() != "txtKEN" && visited.size() < 30; f.type("\t"))
            visited << f.focused();
        EXPECT_EQ(visited.join(' '), orders.at(tab));
    }
}

TEST(InputLayout, EnglishChangesOnlyTheMainCaptions) {
    const auto captions = [](const char* locale) {
        const FormRun f(locale);
        QStringList texts;
        // A control without one of these properties yields an empty string, which the set folds
        // into a single entry.
        for (const QWidget* control : f.form->findChildren<QWidget*>())
            texts << control->property("text").toString() << control->property("title").toString()
                  << control->toolTip();
        for (int tab = 0; tab < tabCount; ++tab)
            texts << f.control<QTabWidget>("SSTab").tabText(tab);
        return QSet<QString>(texts.begin(), texts.end());
    };
    // What is left are the texts found in English but not in German, so a caption newly translated
    // has to be added here.
    EXPECT_THAT(captions("en_US") - captions("de_DE"),
                testing::UnorderedElementsAre("general data", "File", "comment", "calculation method", "Insert row",
                                              "Remove row", "Copy", "Paste"));
}

TEST_F(NamedForm, IsCentredInALargeWindowAndScrollsInASmallOne) {
    const QWidget& tabs = control("SSTab");
    form->resize(1400, 900);
    QCoreApplication::processEvents();
    // Half of the 1400 pixels, with one pixel of tolerance for rounding.
    EXPECT_NEAR(tabs.mapTo(form.get(), tabs.rect().center()).x(), 700, 1);
    EXPECT_FALSE(form->verticalScrollBar()->isVisible() || form->horizontalScrollBar()->isVisible());

    form->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->verticalScrollBar()->isVisible() && form->horizontalScrollBar()->isVisible());
    // From txtKOM the seven Tabs pass the stop before the page, then cboBVERF, txtB, txtA, txtGA
    // and txtZ1. The fields that a wall disables are skipped.
    type("\t\t\t\t\t\t\t");
    ASSERT_EQ(focused(), "txtZ2");
    EXPECT_FALSE(control("txtZ2").visibleRegion().isEmpty());
}

TEST_F(NamedForm, TheWheelOverAListLeavesAPileAPile) {
    pick("cboBVERF", 1);
    enter("txtL", "2");
    // One notch upwards, which a list would normally take as a step to the entry before. That is
    // the wall, and its preset would overwrite the 2 in txtL.
    QWheelEvent upward({5, 5}, {}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&control("cboBVERF"), &upward);
    EXPECT_EQ(control<QComboBox>("cboBVERF").currentText(), "Pfahl");
    EXPECT_EQ(text("txtL"), "2");
    EXPECT_FALSE(upward.isAccepted());
}

TEST_F(NamedForm, CtrlTabTurnsTheTabsFromAnyControl) {
    for (const char* from : {"txtKOM", "cboBVERF", "txtB"}) {
        SCOPED_TRACE(from);
        control(from).setFocus();
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(currentTab(), Tab::Loads);
        // The second step back goes round from the first tab to the last.
        for (const Tab before : {Tab::General, Tab::Water}) {
            press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(currentTab(), before);
        }
        click(Tab::General);
    }
}

TEST_F(NamedForm, CellsPastedIntoAFieldLeaveTheirLineEndsBehind) {
    for (const auto& [field, pasted] :
         {std::pair{"txtKEN", "P1\n"}, {"txtKOM", "Achse\t3\r\nNord\r\n"}, {"txtB", "1,5\r\n"}}) {
        // Empties the field and leaves the focus in it for the paste.
        enter(field, "");
        QGuiApplication::clipboard()->setText(pasted);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    ASSERT_TRUE(form->OK(1));
    // Tabs and line ends inside the text become single spaces, and those at its end go.
    EXPECT_EQ(dump("SELECT KEN, KOM, B FROM E1, E2"), "P1|Achse 3 Nord|1.5");
}

TEST_F(NamedForm, ShortcutsWorkFromFieldsGridsAndCellEditors) {
    const auto pressBoth = [&] {
        press(Qt::Key_S, Qt::ControlModifier);
        press(Qt::Key_Q, Qt::AltModifier);
    };
    pressBoth();
    click("cmdH(0)");
    clickCell(0, {1, 1});
    pressBoth();
    // Opens the cell editor, where the shortcuts have to work without closing it or adding to its
    // text.
    type("1");
    pressBoth();
    EXPECT_THAT(commands.panels, ElementsAre(Panel::Ok, Panel::Ok, Panel::Ok));
    EXPECT_EQ(commands.quits, 3);
    EXPECT_EQ(text("txtKOM"), "");
    EXPECT_EQ(text("txtFLX(0)"), "1");
}

TEST(InputKeys, PadDecimalKeyTypesTheLocalesSeparator) {
    // Each language gets the key of the other one's separator, so the result cannot come from the
    // key's own character.
    for (const auto& [locale, key, separator] :
         {std::tuple{"de_DE", Qt::Key_Period, QString(",")}, {"en_US", Qt::Key_Comma, "."}}) {
        FormRun f(locale);
        f.type("W1");
        f.enter("txtB", "1");
        f.press(key, Qt::KeypadModifier);
        EXPECT_EQ(f.text("txtB"), "1" + separator);

        f.click("cmdH(0)");
        f.clickCell(0, {1, 1});
        // The key opens the cell editor by itself, so that with the 5 the text is ",5", shown as
        // 0,50. The third value cell stays empty.
        f.press(key, Qt::KeypadModifier);
        f.type("5\n>2");
        f.press(key, Qt::KeypadModifier);
        f.type("5\n");
        EXPECT_EQ(f.cells(0), QString("0|0,50|2,50|").replace(",", separator));
    }
}

} // namespace
} // namespace velmora
