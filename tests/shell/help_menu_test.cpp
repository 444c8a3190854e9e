/*
 * Checks the help menu, the help viewer and the info box, from the files that enable an entry to
 * the characters that the fonts can draw. Menu tests place small files in the program folder,
 * choose an entry and look at the boxes, the recorded program calls or the dialog that results.
 * Viewer tests call the viewer directly with the guide and read its text back from the widgets. A
 * test that changes fonts and translators puts the shared application back in order, since later
 * tests run in the same process.
 */
#include "shell/shell_run.h"

#include "platform/gui/application.h"
#include "platform/gui/help_viewer.h"
#include "shell/frmINFO.h"
#include "support/program_folder.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>

namespace velmora {
namespace {

constexpr const char* guide = DATA_FOLDER "/help/guide.md";

using HelpMenu = ShellRun;

QString shownHelp(const QWidget& owner) {
    const auto* text = owner.findChild<QTextBrowser*>();
    // A missing or hidden viewer yields an empty text, so a comparison fails instead of following
    // a null pointer.
    return text && text->isVisible() ? text->toPlainText() : QString();
}

/// The characters of `text` that `font` itself has no glyph for, whatever another font on this desktop may have.
QString missingIn(const QFont& font, const QString& text) {
    // A raw font is one physical font without the substitutes that QFont draws from, so
    // supportsCharacter answers for this font alone.
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    // UCS-4 keeps a character beyond the 16-bit range in one piece; as UTF-16 it would be tested
    // as two surrogates.
    for (const char32_t character : text.toUcs4()) {
        const QString shown = QString::fromUcs4(&character, 1);
        if (QChar::isPrint(character) && !QChar::isSpace(character) && !face.supportsCharacter(character) &&
            !missing.contains(shown))
            missing += shown;
    }
    return missing;
}

/// What each piece of the topic shown lacks in its font, with the family of that font.
QString missingInTopic(const QTextDocument& topic) {
    QString missing;
    for (QTextBlock block = topic.begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            // The format of a piece may set only some properties, such as bold; the rest,
            // including the family, has to come from the document's default font.
            const QFont font = piece.fragment().charFormat().font().resolve(topic.defaultFont());
            if (const QString lacking = missingIn(font, piece.fragment().text()); !lacking.isEmpty())
                missing += lacking + " (" + QRawFont::fromFont(font).familyName() + ") ";
        }
    return missing;
}

TEST_F(HelpMenu, AnEntryIsEnabledWhileItsFileExists) {
    start();
    QMenu& menu = *window->menuItem("mnuFRAGEZEICHEN").menu();
    const auto enabledItems = [&] {
        QStringList names;
        // The files change between calls, so the menu is popped up anew before its items are read.
        menu.popup({});
        for (const QAction* item : menu.actions())
            if (item->isEnabled() && !item->isSeparator())
                names << item->objectName();
        menu.close();
        return names.join(' ');
    };
    for (const auto& [file, items] : {std::pair{"/VELMORA.hlp", "mnuHILFE mnuINFO"},
                                      {"/VELMORA.doc", "mnuREADME mnuINFO"},
                                      {"/VELMORA_H.doc", "mnuHINWEISE mnuINFO"}}) {
        // One file exists at a time and is removed before the next turn, so each entry is seen to
        // depend on its own file alone. The info entry depends on none.
        replaceFile(programFolder + file, "x");
        EXPECT_EQ(enabledItems(), items);
        removeFile(programFolder + file);
    }
    EXPECT_EQ(enabledItems(), "mnuINFO");
}

TEST_F(HelpMenu, DocumentsGoToTheWordProcessorOrTheUserIsToldThatThereIsNone) {
    // No word processor is found until a recorder is added, which is why the first choice ends in
    // error 429. The recorder then reports its calls as name and argument, joined by a bar.
    const ProgramFolder programs;
    replaceFile(programFolder + "/VELMORA.doc", "x");
    replaceFile(programFolder + "/VELMORA_H.doc", "x");
    start();
    choose("mnuHINWEISE");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_THAT(user.messages()[0].toStdString(), testing::StartsWith("?/Hinweise: QX-Error: 429\n"));

    programs.addRecorder("libreoffice");
    choose("mnuREADME");
    EXPECT_EQ(programs.nextCall(), "libreoffice|" + programFolder + "/VELMORA.doc");
    choose("mnuHINWEISE");
    EXPECT_EQ(programs.nextCall(), "libreoffice|" + programFolder + "/VELMORA_H.doc");
}

TEST_F(HelpMenu, HelpOpensOneViewerOnTheContents) {
    QFile::copy(guide, programFolder + "/VELMORA.hlp");
    start();
    choose("mnuHILFE");
    // The second choice must reuse the open viewer, as the count of one below shows.
    choose("mnuHILFE");
    ASSERT_EQ(window->findChildren<QDialog*>("cdlHILFE").size(), 1);
    EXPECT_TRUE(shownHelp(*window).startsWith("Überblick\n"));

    QTest::keyClick(window->findChild<QDialog*>("cdlHILFE")->findChild<QListWidget*>(), Qt::Key_Down);
    EXPECT_TRUE(shownHelp(*window).startsWith("Projekte und Datensätze\n"));
}

TEST(HelpViewer, TheCompactionTopicOpensOverAModalBoxInBothLanguages) {
    QWidget owner;
    QDialog box(&owner);
    box.open();
    for (const auto& [language, heading] : {std::pair{Language::German, "Speichern und Komprimieren\n"},
                                            {Language::English, "Saving and compacting\n"}}) {
        // The call names the owner, but the text is looked for under the box: a viewer outside the
        // modal box would be blocked by it. On the second turn the heading has to change to
        // English although the German help was already shown.
        showHelp(owner, "?/Hilfe", guide, language, 34);
        EXPECT_TRUE(shownHelp(box).startsWith(heading)) << shownHelp(box).toStdString();
    }
}

/// The help uses no character that it depends on another font for: a desktop may have no other.
TEST(HelpViewer, ShowsEveryCharacterOfEveryTopicInItsOwnFont) {
    // Remembered before the setup replaces it. The guard also deletes the translators belonging to
    // the application and runs even when an ASSERT leaves the test early.
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(usual);
        qDeleteAll(qApp->findChildren<QTranslator*>());
    });
    setUpApplication(*qApp);
    QWidget owner;
    for (const Language language : {Language::German, Language::English}) {
        showHelp(owner, "?/Hilfe", guide, language);
        const auto& viewer = *owner.findChild<QDialog*>("cdlHILFE");
        auto& list = *viewer.findChild<QListWidget*>();
        const auto& text = *viewer.findChild<QTextBrowser*>();
        // Without this check an empty list would pass, because the loop would have nothing to look
        // at.
        ASSERT_GT(list.count(), 1);
        for (int row = 0; row < list.count(); ++row) {
            // Selecting the row brings its topic into the text browser, whose document is examined
            // next.
            list.setCurrentRow(row);
            SCOPED_TRACE(list.item(row)->text().toStdString());
            EXPECT_EQ(missingIn(list.font(), list.item(row)->text()), "");
            EXPECT_EQ(missingInTopic(*text.document()), "");
            // Nor is a tag that marks a subscript shown as text.
            EXPECT_FALSE(text.toPlainText().contains(QRegularExpression("</?[a-z]+>")));
        }
    }
}

TEST_F(HelpMenu, TheInfoBoxRepeatsTheStartScreenNamesTheInstalledProgramAndClosesOnEnterButNotOnEscape) {
    const ScopedLocale english("en_US");
    start();
    // Changed before the box opens, so finding "Subtitle" in it proves that the text is taken from
    // the window.
    window->findChild<QLabel*>("lblUNTERTITEL")->setText("Subtitle");
    QStringList lines;
    // Registered before the command is chosen, since these steps need the box while it is open;
    // the lines they collect are compared after it has closed.
    inNextDialog([&](QDialog& box) {
        lines << box.windowTitle() << box.findChild<QPushButton*>()->text();
        for (const char* name : {"lblKAV(4)", "lblINFO(1)", "lblINFO(2)", "lblINFO(3)", "lblINFO(4)", "lblINFO(6)"})
            lines << box.findChild<QLabel*>(name)->text();
        const QRect logo = box.findChild<QLabel*>("imgWEND")->geometry();
        EXPECT_TRUE(box.rect().contains(logo)) << logo.right() << " in " << box.width();
        // QRect::right() is the last column inside, so the difference counts the free columns: in
        // a box 400 wide with a logo ending at column 389, 399 - 389 = 10, which must equal the 10
        // rows above it.
        EXPECT_EQ(box.rect().right() - logo.right(), logo.top());
        // QDialog closes on Escape by default, so this box has to suppress that key itself.
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_FALSE(box.isVisible());
    });
    choose("mnuINFO");
    EXPECT_THAT(lines, testing::ElementsAre("Info of VELMORA", "Done", "Phone: –", "Stavrolin", "Subtitle", "(VELMORA)",
                                            "Version August 2002", "Program developed by: Karvesto project"));
}

TEST(InfoBox, ALongCreditEndsAtItsFirstCommaFromTheFiftiethCharacterOn) {
    const auto letters = [](int count) { return QString(count, 'x'); };
    // Neither text is cut: in the first the comma is the fiftieth character but nothing follows
    // it, and in the second it is the forty-ninth and comes too early.
    for (const QString& whole : {letters(49) + ',', letters(48) + ',' + letters(20)})
        EXPECT_EQ(shortenedCredit(whole), whole);
    EXPECT_EQ(shortenedCredit(letters(49) + ",y"), letters(49) + ", ...");
    // The comma in second place is passed over, the one in sixtieth place ends the text, and the
    // comma after b no longer matters.
    EXPECT_EQ(shortenedCredit("a," + letters(57) + ", b, c"), "a," + letters(57) + ", ...");
}

} // namespace
} // namespace velmora
