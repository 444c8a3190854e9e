#include "input/form_run.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct Dependencies : NamedForm {
    /// Those of the controls of which `holds` is true.
    QString which(bool (QWidget::*holds)() const, QStringList names) const {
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
    enter("txtB", "0,6");
    expectWall("0,6");

    pick("cboBVERF", 1);
    enter("txtB", "1,2");
    EXPECT_EQ(which(&QWidget::isEnabled, switched), "cboBVERF cboEBERA cboEBERP txtL txtA txtKAA1");
    EXPECT_EQ(texts(preset), "1.0|0,6|1.0|1.0|1.0|1.0");
    EXPECT_EQ(texts(loads), "V [kN] =|H [kN] =|M [kNm] =");

    enter("txtL", "2");
    enter("txtKAP2", "3");
    pick("cboBVERF", 0);
    expectWall("1,2");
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
        click(Tab::General);
        click(Tab::Settings);
        return text("txtZULEB");
    };
    EXPECT_EQ(preset(), "");
    enter("txtB", "0,5");
    EXPECT_EQ(preset(), "0.167");
    pick("cboBVERF", 1);
    EXPECT_EQ(preset(), "0.167");
    click("optKREG(1)");
    EXPECT_EQ(preset(), "0.295");
}

} // namespace
} // namespace velmora
