/*
 * Follows the five pages through loading, moving between them, scrolling, printing and failing.
 * Pages 1 and 2 form the input half and 3 to 5 the result half; asking for one page loads its
 * half, and the page keys move within what is loaded. Drawing leaves marks on a surface, either a
 * picture on screen or the printer, and most checks compare such marks or their texts. Since
 * loading also draws, a test that needs altered data changes the database before it asks for the
 * page.
 */
#include "test_document.h"

#include "pages/input/mdiESEITE2.h"

#include <QScrollBar>
#include <QTest>

namespace velmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Needs an active page: a window must have been shown before, as loading alone activates none.
int activeNumber(const TestDocument& test) {
    return static_cast<int>(test.document.activePage()->plan().id);
}

/// The pages that become active as the key is pressed so many times.
std::vector<int> walk(TestDocument& test, Qt::Key key, int times) {
    std::vector<int> visited;
    for (int i = 0; i < times; ++i) {
        // The active page is asked for anew at each press, because the press before may have
        // changed it. At either end the same number simply repeats.
        QTest::keyClick(test.document.activePage(), key);
        visited.push_back(activeNumber(test));
    }
    return visited;
}

TEST(Page, LoadsItsHalfOfTheDocumentOnceAndHidden) {
    TestDocument test;
    test.add(examplePile());
    test.calculate();

    test.document.load(PageId::ResultSketch);
    // Taking the values out leaves the list empty, so each check sees the progress of one load
    // alone.
    EXPECT_THAT(std::exchange(test.progress.values, {}), ElementsAre(0, 5, 20, 30, 45, 55, 65, 75, 90));
    test.document.load(PageId::InputSketch);
    EXPECT_THAT(std::exchange(test.progress.values, {}), ElementsAre(10, 30, 40, 50, 60, 70, 80, 95));
    // A half that is already loaded reports no progress, which shows that it is not built a second
    // time.
    test.document.load(PageId::InputSketch);
    EXPECT_THAT(test.progress.values, IsEmpty());

    QStringList names;
    // The order is that of the page numbers, although the results were loaded before the input.
    for (const Page* page : test.document.pages())
        names << page->objectName();
    EXPECT_THAT(names, ElementsAre("mdiESEITE1", "mdiESEITE2", "mdiSEITE1", "mdiSEITE2", "mdiSEITE3"));
    EXPECT_EQ(test.workspace.ActiveForm(), nullptr);
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST(Page, PageKeysWalkThroughTheLoadedPagesWithoutDrawingThemAgain) {
    TestDocument test;
    test.add(examplePile());
    test.calculate();
    test.workspace.showWindow(test.page(1));
    // Page Up leads to the next higher page and Page Down to the lower one.
    EXPECT_THAT(walk(test, Qt::Key_PageUp, 2), ElementsAre(2, 2)) << "the results are not open";

    test.page(3);
    // Were a page drawn again on the way, the earth tables of page 2 would lose their rows, and
    // the comparison after the walk would fail.
    test.db.execute("DELETE FROM E5");
    const Marks table = test.page(2).picture(121).picture().marks();
    EXPECT_THAT(walk(test, Qt::Key_PageUp, 4), ElementsAre(3, 4, 5, 5));
    EXPECT_THAT(walk(test, Qt::Key_PageDown, 5), ElementsAre(4, 3, 2, 1, 1));
    EXPECT_TRUE(test.page(2).picture(121).picture().marks() == table);
    // One call for the first showing of page 1 and one for each real change. Of the 11 presses so
    // far, 3 met an end and changed nothing, which leaves 8, and 8 + 1 = 9.
    EXPECT_THAT(test.commands.hidden, AllOf(testing::SizeIs(9), testing::Each(Panel::AutoCad)));

    test.close();
    test.workspace.showWindow(test.page(3));
    EXPECT_THAT(walk(test, Qt::Key_PageDown, 1), ElementsAre(3)) << "the input is not open";

    test.close();
    test.workspace.showWindow(test.page(2));
    EXPECT_THAT(walk(test, Qt::Key_PageDown, 1), ElementsAre(1)) << "loaded on the way";
    EXPECT_THAT(walk(test, Qt::Key_PageUp, 1), ElementsAre(2));
}

TEST(Page, ShortcutKeysCallTheMainWindow) {
    TestDocument test;
    test.open(examplePile());
    for (Page* page : test.document.pages()) {
        // Emptied for each page, since the expected lists hold for one page at a time.
        test.commands = {};
        test.workspace.showWindow(*page);
        // A key that is pressed in a picture reaches the page as well.
        QWidget* picture = &page->picture(page->plan().pictures.front().number);
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_P, Qt::Key_C, Qt::Key_W, Qt::Key_A, Qt::Key_Q, Qt::Key_X}) {
            QTest::keyClick(picture, key);
            QTest::keyClick(picture, key, Qt::ControlModifier);
        }
        QTest::keyClick(picture, Qt::Key_Escape, Qt::ShiftModifier);
        QTest::keyClick(picture, Qt::Key_Q, Qt::AltModifier);
        // Sixteen presses, seven letters in two forms and two combinations more, may yield six
        // clicks and one quit. The other nine must do nothing.
        EXPECT_THAT(test.commands.clicked,
                    ElementsAre(Panel::Show, Panel::Print, Panel::Copy, Panel::Word, Panel::AutoCad, Panel::Close));
        EXPECT_EQ(test.commands.quits, 1);
    }
}

TEST(Page, ScrollsInASmallWindowAndKeepsItsFooterAtTheLowerEdge) {
    TestDocument test;
    test.add(examplePile());
    Page& page = test.page(1);
    test.workspace.showWindow(page);
    const auto footerBottom = [&] {
        // Lets pending resize and layout events run first; without that the footer would be read
        // at its old place. A footer that is not found gives 0, which fails both comparisons.
        QCoreApplication::processEvents();
        for (const auto& text : page.sheet().picture().drawn<shape::Text>())
            if (text.text == "Bearbeiter: Prüfer")
                return text.at.y() + lineHeight(text.font);
        return 0.0;
    };
    // The visible height of 750 pixels at 96 per inch is 750 x 25.4 / 96 = 198.4 mm, and the
    // footer ends 7.5 mm above that, at 190.9.
    EXPECT_NEAR(footerBottom(), 750 * 25.4 / 96 - 7.5, 0.1);
    EXPECT_FALSE(page.verticalScrollBar()->isVisible());

    test.workspace.resize(600, 400);
    // 400 pixels are just 105.8 mm, so the sheet stops shrinking at 172 mm and the window scrolls
    // instead.
    EXPECT_NEAR(footerBottom(), 172 - 7.5, 0.1) << "below the pictures, which end at 160 mm";
    EXPECT_TRUE(page.verticalScrollBar()->isVisible() && page.horizontalScrollBar()->isVisible());
    QTest::keyClick(&page, Qt::Key_Down);
    EXPECT_GT(page.verticalScrollBar()->value(), 0);
    // Even on a page that scrolls, this key changes the page; the arrow keys do the scrolling.
    EXPECT_THAT(walk(test, Qt::Key_PageUp, 1), ElementsAre(2));
}

TEST(Page, PrintsHeaderAndFooterInGermanAndAsEachPagesLayoutSays) {
    TestDocument test("en_US");
    test.open(exampleCantileverWall());
    // The first two arguments are the header and the page number: page 2 keeps its header without
    // a number, page 4 has neither and loses its footer as well.
    test.page(2).KONTEXT(true, false, colour::white, colour::white);
    test.page(4).KONTEXT(false, false, colour::white, colour::white);
    test.print({1, 2, 3, 4, 5});

    const QRectF header(0, 0, 297, 35), footer(0, 185, 297, 25);
    const auto headerOf = [&](int sheet) { return pdfLines(test.pdf(), sheet, header).join('|'); };
    const QString record = "Projekt P1|Datensatz WAND|Eingespannte Wand, Geländesprung 3 m";
    ASSERT_EQ(pdfSheetCount(test.pdf()), 5);
    EXPECT_EQ(headerOf(1), "Starre Pfähle und Wände Seite 1/5 " + record);
    EXPECT_EQ(headerOf(2), "Starre Pfähle und Wände " + record);
    EXPECT_EQ(headerOf(3), "Starre Pfähle und Wände Seite 3/5 " + record);
    EXPECT_EQ(headerOf(4), "");
    EXPECT_EQ(headerOf(5), "Starre Pfähle und Wände Seite 5/5 " + record);
    // The English run shows in the form of the date only; the labels stay German.
    EXPECT_THAT(pdfLines(test.pdf(), 5, footer),
                ElementsAre("Bearbeiter: Prüfer 3/14/2025 Programmentwicklung: Karvesto-Projekt",
                            "09:26 © Die Karvesto-Autoren"));
    EXPECT_THAT(pdfLines(test.pdf(), 4, footer), IsEmpty());
    EXPECT_THAT(test.page(4).sheet().picture().marks(), IsEmpty());

    test.close();
    EXPECT_THAT(test.page(4).sheet().picture().texts(), Contains("Seite 4/5")) << "the layout is not stored";
}

TEST(Page, EveryPictureIsPrintedAsOnScreenAtItsPlaceOnTheSheet) {
    // Where the upper left corner of each picture lies on paper, in millimetres, one map per page
    // in page order. A text at 2/3 in picture 112 is expected at 187/38.
    const std::vector<std::map<int, QPointF>> corners{
        {{111, {20, 35}}, {112, {185, 35}}, {115, {185, 123}}, {116, {185, 147}}},
        {{121, {15, 40}},
         {122, {115, 40}},
         {123, {15, 85}},
         {124, {115, 85}},
         {125, {15, 130}},
         {126, {95, 130}},
         {127, {175, 130}}},
        {{11, {20, 35}}, {12, {185, 35}}, {15, {185, 112}}, {16, {185, 147}}},
        {{21, {15, 40}}, {22, {100, 40}}, {23, {185, 40}}, {24, {15, 110}}},
        {{31, {15, 40}}},
    };
    TestDocument test;
    test.open(exampleCantileverWall());
    for (Page* page : test.document.pages()) {
        // Keeps the job open, so the printer's sheets pile up: after the third page there are
        // three, and the map with index 2 belongs to the last one.
        page->DRUCKEN(JobEnd::MorePagesFollow);
        const std::vector<Marks>& sheets = test.document.printer().pages();
        for (const auto& [number, corner] : corners.at(sheets.size() - 1))
            for (const shape::Text& shown : page->picture(number).picture().drawn<shape::Text>()) {
                const auto isIt = [&, at = corner + shown.at](const Mark& mark) {
                    const auto* printed = std::get_if<shape::Text>(&mark.shape);
                    return printed && printed->text == shown.text && (printed->at - at).manhattanLength() < 0.01;
                };
                EXPECT_TRUE(std::ranges::any_of(sheets.back(), isIt)) << number << ": " << shown.text.toStdString();
            }
    }
}

TEST(Page, PrintingLeavesTheScreenAsItWas) {
    TestDocument test;
    test.open(exampleAnchoredWall());
    const auto screen = [&] {
        // Gathers pictures and sheets by object name. The cast relies on widgets with these names
        // being PictureWidgets, so another kind of widget must not be given such a name.
        std::vector<Marks> all;
        for (const Page* page : test.document.pages())
            for (const auto* picture : page->findChildren<QWidget*>(QRegularExpression("^picBILD|^sheet")))
                all.push_back(static_cast<const PictureWidget*>(picture)->picture().marks());
        return all;
    };
    const std::vector<Marks> before = screen();
    test.print({1, 2, 3, 4, 5});
    EXPECT_TRUE(screen() == before);
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST(Page, AMemberDrawsOnScreenOnPaperOrWhereItDrewLast) {
    TestDocument test;
    test.add(exampleAnchoredWall());
    auto& page = static_cast<mdiESEITE2&>(test.page(2));
    const Surface& screen = page.picture(127).picture();
    const Surface& paper = test.document.printer();
    // Page 2 drew the picture when it was loaded, so this is the number of texts of a single
    // drawing.
    const std::size_t once = screen.texts().size();
    const auto titleOn = [](const Surface& surface) { return surface.drawn<shape::Text>().back().at; };

    page.BILD127();
    EXPECT_EQ(screen.texts().size(), once);
    // Without arguments the member starts the screen picture afresh, and the count stays the same.
    // With 2 it adds to the surface it used last, so the texts double.
    page.BILD127(2, 50, 50);
    EXPECT_EQ(screen.texts().size(), 2 * once);

    page.BILD127(1, 3, 4);
    // Goes to paper, because the call before did. titleOn() reads the last text drawn, which comes
    // from this call, so the checks below show that the offsets 3 and 4 are kept as well.
    page.BILD127(2);
    EXPECT_EQ(paper.texts().size(), 2 * once);
    EXPECT_EQ(screen.texts().size(), 2 * once);
    EXPECT_NEAR(titleOn(paper).x(), titleOn(screen).x() + 175 + 3, 1e-3);
    EXPECT_NEAR(titleOn(paper).y(), titleOn(screen).y() + 120 + 4, 1e-3);
}

TEST(Page, APictureThatFailsReportsItselfAndTheOthersAreDrawn) {
    TestDocument test;
    test.add(examplePile());
    // Dropped before page 2 is loaded, so that its first drawing already fails. Both water tables,
    // 125 and 126, read from it, hence two messages.
    test.db.execute("DROP TABLE E6");
    // Cancel at the first message does not keep the remaining pictures from being drawn: 126 still
    // reports, and 127 shows its title and its dashes.
    test.user.answers = {Answer::Cancel};
    const Page& page = test.page(2);

    ASSERT_EQ(test.user.boxes.size(), 2U);
    EXPECT_TRUE(test.user.messages()[0].startsWith("Bild 125: QX-Fehler: 3000\n"))
        << test.user.messages()[0].toStdString();
    EXPECT_EQ(test.user.boxes[1].title, "Bild 126");
    EXPECT_THAT(page.picture(125).picture().texts(), Not(Contains("-"))) << "dashes would claim that there is no water";
    EXPECT_THAT(page.picture(127).picture().texts(), IsSupersetOf({"Anker", "-"}));
}

} // namespace
} // namespace velmora
