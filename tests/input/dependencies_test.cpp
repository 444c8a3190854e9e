/*
 * Works the input form with keys and mouse and checks how one input governs others: which fields
 * it enables, shows, presets or empties. The fixture starts with the record name already typed,
 * and its helpers fold the state of several controls into one string, so that a single comparison
 * covers a group. Within a test each step builds on what the earlier ones left in the form, so the
 * order of the steps matters.
 */
#include "input/form_run.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct Dependencies : NamedForm {
    /// Those of the controls of which `holds` is true.
    QString which(bool (QWidget::*holds)() const, QStringList names) const {
        // The list is a copy, so the caller's stays whole. A name that the form lacks throws in
        // control() instead of dropping out unnoticed.
        names.removeIf([&](const QString& name) { return !(control(name).*holds)(); });
        return names.join(' ');
    }
    QString texts(QStringList names) const {
        for (QString& name : names)
            name = control(name).property("text").toString();
        return names.join('|');
    }
};

TEST_F(Dependencies, AWallIsAStripOfOneMetreAndAPileIsFree) {
    const QStringList switched{"cboBVERF", "cboEBERA", "cboEBERP", "txtPHI", "txtL", "txtA", "txtKAA1"};
    const QStringList preset{"txtL", "txtA", "txtKAA1", "txtKAA2", "txtKAP1", "txtKAP2"};
    const QStringList loads{"lblV", "lblH", "lblM"};
    const auto expectWall = [&](const QString& width) {
        EXPECT_EQ(which(&QWidget::isEnabled, switched), "cboBVERF txtA");
        EXPECT_EQ(texts(preset), "1.0|" + width + "|1.0|1.0|1.0|1.0");
        EXPECT_EQ(texts(loads), "V [kN/m] =|H [kN/m] =|M [kNm/m] =");
    };
    expectWall("");
    enter("txtB", "0,6\t");
    expectWall("0,6");

    pick("cboBVERF", 1);
    // For a pile the width no longer carries over: txtA keeps the wall's 0,6 here and takes 1,2
    // with the switch back to a wall below.
    enter("txtB", "1,2\t");
    EXPECT_EQ(which(&QWidget::isEnabled, switched), "cboBVERF cboEBERA cboEBERP txtL txtA txtKAA1");
    EXPECT_EQ(texts(preset), "1.0|0,6|1.0|1.0|1.0|1.0");
    EXPECT_EQ(texts(loads), "V [kN] =|H [kN] =|M [kNm] =");

    // Two values off their presets, so that the return to the wall has to bring both back to 1.0.
    enter("txtL", "2");
    enter("txtKAP2", "3");
    pick("cboBVERF", 0);
    expectWall("1,2");
}

TEST(WallCrossSection, TakesTheWidthOnlyOnceTheWidthIsAccepted) {
    struct Case {
        const char* locale;
        QStringList refused;
        const char* accepted;
    };
    for (const auto& [locale, refused, accepted] :
         {Case{"de_DE", {"0", "15,01", "1,5x", ""}, "1,5"}, Case{"en_US", {"0", "1,5", ""}, "1.5"}}) {
        SCOPED_TRACE(locale);
        FormRun f(locale);
        f.type("W1");
        f.enter("txtB", "0.8\t");
        ASSERT_EQ(f.text("txtA"), "0.8");
        for (const QString& width : refused) {
            f.enter("txtB", width);
            EXPECT_EQ(f.text("txtA"), "0.8") << width.toStdString();
            f.type("\t");
            EXPECT_THAT(f.takeMessages(), testing::SizeIs(1)) << width.toStdString();
            EXPECT_EQ(f.text("txtA"), "0.8") << width.toStdString();
        }
        // Saving checks the field that has the focus, and then the cross-section follows.
        f.enter("txtB", accepted);
        EXPECT_EQ(f.text("txtA"), "0.8");
        ASSERT_TRUE(f.form->finishInput());
        EXPECT_EQ(f.text("txtA"), accepted);
        EXPECT_THAT(f.takeMessages(), testing::IsEmpty());

        // A cross-section of its own stays until the width is typed again.
        f.enter("txtA", "0.9\t");
        f.click("txtB");
        f.type("\t");
        EXPECT_EQ(f.text("txtA"), "0.9");
    }
}

TEST_F(Dependencies, SpatialEarthPressureIsDeclinedOnce) {
    pick("cboBVERF", 1);
    for (const char* list : {"cboEBERA", "cboEBERP"}) {
        pick(list, 1);
        EXPECT_THAT(takeMessages(), ElementsAre("räumlicher Erdruck: Diese Option ist noch nicht implementiert."));
        EXPECT_EQ(control<QComboBox>(list).currentText(), "korr. ebener Erdruck");
        EXPECT_FALSE(control("txtPHI").isEnabled());
    }
}

TEST_F(Dependencies, ACriterionShowsItsFieldsAndEmptiesTheOthers) {
    const QStringList controls{"lblDE", "txtDE", "lblETAG", "txtETAG", "lblZULEB", "txtZULEB"};
    for (const auto& [option, shown, kept] : {std::tuple{"optKREG(0)", "", "||"},
                                              {"optKREG(1)", "lblDE txtDE lblETAG txtETAG", "30|1,5|"},
                                              {"optKREG(2)", "lblZULEB txtZULEB", "||0,2"}}) {
        // Option 3 lets all three fields be filled, so every pass starts from the same texts. With
        // optKREG(1), for example, 30 and 1,5 stay and 0,2 goes.
        click("optKREG(3)");
        enter("txtDE", "30");
        enter("txtETAG", "1,5");
        enter("txtZULEB", "0,2");
        click(option);
        EXPECT_EQ(which(&QWidget::isVisible, controls), shown);
        EXPECT_EQ(texts({"txtDE", "txtETAG", "txtZULEB"}), kept);
    }
}

TEST_F(Dependencies, TheSettingsTabPresetsAnEmptyEccentricityOnceThereIsAWidth) {
    const auto preset = [&] {
        // Leaving for the general tab first makes each call enter the settings tab anew.
        click(Tab::General);
        click(Tab::Settings);
        return text("txtZULEB");
    };
    EXPECT_EQ(preset(), "");
    enter("txtB", "0,5");
    EXPECT_EQ(preset(), "0.167");
    pick("cboBVERF", 1);
    EXPECT_EQ(preset(), "0.167");
    // The option empties txtZULEB, so the next visit presets it again, now with 0.295 for the same
    // width. The pile alone changed nothing, as the field still held 0.167, a third of 0,5 rounded
    // to three places.
    click("optKREG(1)");
    EXPECT_EQ(preset(), "0.295");
}

} // namespace
} // namespace velmora
