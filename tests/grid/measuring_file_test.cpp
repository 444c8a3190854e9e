/*
 * Reads text files of measured values into the columns of a grid, under a preset kept in a
 * database. The tests store a preset with its channels, write the file, call IMPORTIEREN and
 * compare the result with the cells and messages. The preset decides between three layouts:
 * without TZS each line holds one value, with TZS a line holds a whole cycle, and with TZS and TZZ
 * all cycles stand in one line.
 */
#include "platform/files.h"
#include "shown_grid.h"
#include "store/project_database.h"

#include <QGuiApplication>

namespace velmora {
namespace {

using enum SPALTENTYP;

// One case for check(). The defaults describe an import that succeeds without a message into a
// grid with one blank row.
struct Import {
    const char* name;
    /// The preset's columns other than its key and name.
    Fields preset;
    QByteArray file;
    // The whole grid expected afterwards, also when the import fails, since rows read before the
    // failure may stay.
    const char* cells;
    bool result = true;
    std::vector<QString> warnings;
    Answer answer = Answer::Ok;
    const char* cellsBefore = "|";
};

/// A grid of two columns with the keys "a" and "b", and a defaults database.
struct MeasuringFile : ShownGrid {
    MeasuringFile() {
        createDefaultsDatabase(folder.filePath("VORGABE.mdb"));
        run.cnnX_V.open(folder.filePath("VORGABE.mdb"));
        setColumns({Ordinary, Ordinary});
        table.ELSELEK = {"a", "b"};
    }

    // Clears the previous preset first, so cases cannot mix. IDK 5 ties the channels to the
    // preset, and MNR numbers them from 0 in the order given. The apostrophe in the name makes the
    // lookup cope with a quote character.
    void storePreset(Fields preset, std::vector<Fields> channels) {
        run.cnnX_V.remove("VELMORA_VE1", {});
        run.cnnX_V.remove("VELMORA_VE2", {});
        preset.insert(preset.end(), {{"IDK", 5}, {"AKVK", "Peter's logger"}});
        run.cnnX_V.insert("VELMORA_VE1", preset);
        int number = 0;
        for (Fields& channel : channels) {
            channel.insert(channel.end(), {{"IDK", 5}, {"MNR", number++}});
            run.cnnX_V.insert("VELMORA_VE2", channel);
        }
    }

    bool import(const QByteArray& content) {
        replaceFile(path, content);
        return table.IMPORTIEREN("Peter's logger", path);
    }

    /// Imports each file with the values at these positions going to the two columns.
    void check(int positionOfA, int positionOfB, const std::vector<Import>& cases) {
        for (const Import& each : cases) {
            SCOPED_TRACE(each.name);
            storePreset(each.preset,
                        {{{"SPALTE", "a"}, {"POSITION", positionOfA}}, {{"SPALTE", "b"}, {"POSITION", positionOfB}}});
            fill(each.cellsBefore);
            user.boxes.clear();
            user.answers = {each.answer};
            EXPECT_EQ(import(each.file), each.result);
            EXPECT_EQ(cells(), each.cells);
            std::vector<QString> expected;
            for (const QString& warning : each.warnings)
                expected.push_back("MSFlexGrid / Importieren: " + warning);
            EXPECT_EQ(user.messages(), expected);
            // Holds for every way out, failure and cancelling included: an override cursor left
            // behind would fail here.
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
    }

    QString path = folder.filePath("cycles.txt");
};

/// A file with a line for each word.
QByteArray lines(QByteArray words) {
    // Edits its own copy: "3 0" becomes 3, CR LF, 0, CR LF, so the last line is ended too.
    return words.replace(' ', "\r\n") + "\r\n";
}

Fields with(Fields preset, const Field& more) {
    preset.push_back(more);
    return preset;
}

TEST_F(MeasuringFile, OneValueALine) {
    // A cycle takes four lines: 3 (one less than ZL), the cycle number, the value and a filler.
    // Without TZS, the TZZ has no effect.
    const Fields plain{{"ZL", 4}, {"TZZ", "ignored"}};
    const QString missing = "Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 0 !";
    const QString damaged = "ZyklusNr. 0 der Elektronikdatei ist beschädigt!";
    const QString misfit = "Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!";
    // Positions count from 0, so a gets the cycle number and b the value. Header size 2 skips 2 *
    // 4 = 8 lines, while the GO line stands in for the 3 that opens a cycle. In "line missing"
    // cycle 0 uses up the next 3, so the import finds 1 where a 3 is due, warns, gives up the row
    // 0|p and resumes at cycle 2. Ok accepts a gap in the numbers, but a repeated number ends the
    // import regardless.
    check(1, 2,
          {
              {"whole", plain, lines("3 0 p - 3 1 q -"), "0|p;1|q"},
              {"header by size", with(plain, {"KENZ1NR", "2"}), lines("h h h h h h h h 3 2 p -"), "2|p"},
              {"header by marker", with(plain, {"KENZ1KZ", "GO"}), lines("h h h h GO 1 p - 3 2 q -"), "1|p;2|q"},
              {"overwrites the last row", plain, lines("3 0 p -"), "x|x;0|p", true, {}, Answer::Ok, "x|x;y|y"},
              {"cut off", plain, lines("3 0 p - 3 1"), "0|p;1|"},
              {"cycles missing", plain, lines("3 0 p - 3 5 q - 3 6 r -"), "0|p;5|q;6|r", true, {missing}},
              {"cycles missing, cancelled", plain, lines("3 0 p - 3 5 q -"), "0|p", false, {missing}, Answer::Cancel},
              {"cycle repeated", plain, lines("3 0 p - 3 0 q -"), "0|p", false, {missing}},
              {"line missing", plain, lines("3 0 p 3 1 q - 3 2 r - 3 3 s -"), "2|r;3|s", true, {damaged}},
              {"line missing, cancelled", plain, lines("3 0 p 3 1 q -"), "0|p", false, {damaged}, Answer::Cancel},
              {"wrong start spares earlier rows",
               plain,
               lines("9 9 3 1 p -"),
               "x|x;1|p",
               true,
               {misfit},
               Answer::Ok,
               "x|x;|"},
              {"never in step", plain, lines("9 9 9"), "|", true, {misfit}},
              {"text for a count", plain, lines("3 0 p - x 1 q -"), "0|p", false},
              {"text for a header size", with(plain, {"KENZ1NR", "x"}), lines("3 0 p -"), "|", false},
              {"no cycle length", {}, lines("3 0 p -"), "|", false},
          });
}

TEST_F(MeasuringFile, OneCycleALine) {
    const Fields plain{{"ZL", 3}, {"TZS", "<TAB>"}};
    const QString damaged = "ZyklusNr. 1 ist beschädigt!";
    // Here the header size counts lines, and a marker, matched by case, makes the data begin on
    // the line after it. The last value loses its final two characters: p.. gives p, 20°C gives 20
    // in either encoding, and a bare p is too short. Damaged cycles are numbered from 0, so number
    // 1 is the second line. The Latin-1 literal is split because the C would otherwise be read as
    // part of the hex escape.
    check(0, 2,
          {
              {"whole", plain, " 1 \t-\tp..\n2\t-\tq..", "1|p;2|q"},
              {"header by size", with(plain, {"KENZ1NR", "2"}), "h\rh\r1\t-\tp..\r", "1|p"},
              {"header by marker", with(plain, {"KENZ1KZ", "GO"}), "go\n# GO #\n1\t-\tp..\n", "1|p"},
              {"appends", plain, "1\t-\tp..\n", "x|x;y|y;1|p", true, {}, Answer::Ok, "x|x;y|y"},
              {"one value", {{"ZL", 1}, {"TZS", "<BLANK>"}}, "#12..\n", "12|"},
              {"Latin-1", plain,
               "1\t-\t20\xB0"
               "C\n",
               "1|20"},
              {"UTF-8", plain, "1\t-\t20°C\n", "1|20"},
              {"separator missing", plain, "1\t-\tp..\n2\tq..\n3\t-\tr..\n", "1|p;3|r", true, {damaged}},
              {"cancelled", plain, "1,5\t-\tp..\n2\tq..\n3\t-\tr..\n", "1,5|p;2|", false, {damaged}, Answer::Cancel},
              {"no separator", plain, "1\t-\tp..\nnoise\n", "1|p", false},
              {"last value too short", plain, "1\t-\tp\n", "1|", false},
              {"empty", plain, "", "|"},
          });
}

TEST_F(MeasuringFile, AllCyclesInOneLine) {
    const Fields plain{{"ZL", 2}, {"TZS", "/"}, {"TZZ", "##"}};
    const Fields counted = with(plain, {"KENZ1NR", "2"});
    const QString damaged = "ZyklusNr. 3 ist beschädigt!";
    // Only sections closed by ## on the first line count, so 3/r.., followed by a line break, is
    // lost. Sections are numbered with the header: after h##h##1/p..## the broken 2q.. is number
    // 3. With size 0 the first two characters go, as many as ## has; after a marker one more goes,
    // here the colon.
    check(0, 1,
          {
              {"header by size", counted, "h##h##1/p..##2/q..##3/r..\n4/s..##", "1|p;2|q"},
              {"header of size 0", with(plain, {"KENZ1NR", "0"}), "hh1/p..##", "1|p"},
              {"header by marker", with(plain, {"KENZ1KZ", "GO"}), "h##GO:1/p..##", "1|p"},
              {"no header setting", plain, "1/p..##", "|", false},
              {"header never ends", counted, "h##1/p..", "|", false},
              {"separator missing", counted, "h##h##1/p..##2q..##3/r..##", "1|p;3|r", true, {damaged}},
              {"cancelled", counted, "h##h##1/p..##2q..##3/r..##", "1|p", false, {damaged}, Answer::Cancel},
              {"last value too short", counted, "h##h##1/p##", "1|", false},
          });
}

TEST_F(MeasuringFile, ValuesAreConvertedByTheirChannel) {
    const struct {
        Fields channel;
        const char *raw, *cell;
    } cases[]{
        {{{"PRAEFIX", "xx"}}, "abc5", "c5"},
        {{{"PRAEFIX", "xx"}}, "ab", "ab"},
        {{{"PRAEFIX", "x"}, {"SUFFIX", "mm"}}, "L1,25cm", "1.25"},
        {{}, ",5", "0.5"},
        {{}, "-,5", "-0.5"},
        {{}, "a,b", "a,b"},
        {{{"FAKTOR", 0.25}}, "0,25", "0,062"},
        {{{"FAKTOR", Null{}}}, "3", "3"},
    };
    // PRAEFIX and SUFFIX cut by length, not content: xx takes ab off abc5, yet a raw ab stays, as
    // nothing would be left. A comma becomes a point only in a number. 0.25 * 0.25 is 0.0625,
    // exactly halfway between 0.062 and 0.063, and comes out as 0,062.
    for (const auto& [channel, raw, cell] : cases) {
        storePreset({{"ZL", 2}, {"TZS", "/"}}, {with(with(channel, {"SPALTE", "b"}), {"POSITION", 0})});
        fill("|,1;|,2");
        EXPECT_TRUE(import(QByteArray(raw) + "/..")) << raw;
        EXPECT_EQ(cells(), QString("|,1;|,2;|") + cell);
    }
}

TEST_F(MeasuringFile, DatesAndTimesAreRearrangedAndTheGridRefreshed) {
    // Only the date and time columns have keys. The outer two get their values from the refresh,
    // and the channel "off" matches no column.
    setColumns({Index1, Date, Time, Elapsed});
    table.ELSELEK = {"", "date", "time", ""};
    const auto importWith = [&](const char* date, const char* time, const char* file, bool imported = true) {
        storePreset(
            {{"ZL", 2}, {"TZS", "/"}, {"DATUM", date}, {"UHRZEIT", time}},
            {{{"SPALTE", "date"}, {"POSITION", 0}}, {{"SPALTE", "time"}, {"POSITION", 1}}, {{"SPALTE", "off"}}});
        grid.clearRows();
        EXPECT_EQ(import(file), imported);
        return cells();
    };
    // From 23:30 to 00:15 on the next day is 45 minutes, so the elapsed time has to take the date
    // into account.
    EXPECT_EQ(importWith("TT.MM.JJJJ", "hhmmss", "24.12.2003/233000..\n25.12.2003/001500.."),
              "0|24.12.03|23:30:00|0;1|25.12.03|00:15:00|45");
    EXPECT_EQ(importWith("JJ-MM-TT", "ss mm hh", "03-12-24/01 02 03.."), "0|24.12.03|03:02:01|0");
    EXPECT_TRUE(user.boxes.empty());

    // Left as they are, the raw values are no date, and a date column takes nothing else.
    EXPECT_EQ(importWith("TT.MM", "HHmmss", "2412/233000..", false), "|||");
    // One box for each format that is not recognised, then one for the date cell refusing 2412.
    ASSERT_EQ(user.boxes.size(), 3);
    EXPECT_EQ(user.boxes[0].text, "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü "
                                  "Elektronikvorgaben eingegeben!");
    EXPECT_TRUE(user.boxes[1].text.contains("ungültiges Zeitformat"));
    EXPECT_TRUE(user.boxes[2].title.startsWith("MSFlexGrid / Datumsspalte "));
    EXPECT_EQ(user.boxes[2].text, "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!");
}

TEST_F(MeasuringFile, AValueBeyondItsColumnsLimitsRefusesTheImportAndAPointIsAlwaysTheSeparator) {
    table.ELMIN = {std::nullopt, -10};
    table.ELMAX = {std::nullopt, 0};
    storePreset({{"ZL", 2}, {"TZS", "/"}}, {{{"SPALTE", "b"}, {"POSITION", 0}}});
    for (const char* locale : {"de_DE", "en_US"}) {
        SCOPED_TRACE(locale);
        const ScopedLocale inLocale(locale);
        fill("|-1;|-2");
        user.boxes.clear();
        // -3 lies within -10 to 0 and 55 does not; the one refused value keeps the good row out
        // too.
        EXPECT_FALSE(import("-3/..\n55/.."));
        EXPECT_EQ(cells(), "|-1;|-2");
        ASSERT_THAT(user.boxes, testing::SizeIs(1));
        EXPECT_TRUE(user.boxes[0].title.startsWith("MSFlexGrid / Spalte ")) << user.boxes[0].title.toStdString();
        EXPECT_EQ(user.boxes[0].text, "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: -10, Maximum: 0");

        // With the point as a thousands separator this would be -2500, below the minimum. It
        // passes as -2.5 under both locales, and the cell keeps the text as read.
        EXPECT_TRUE(import("-2.500/.."));
        EXPECT_EQ(cells(), "|-1;|-2;|-2.500");
        EXPECT_THAT(user.boxes, testing::SizeIs(1));
    }
}

TEST_F(MeasuringFile, AFactorOnTextEndsTheImport) {
    const std::vector<Fields> doubled{{{"SPALTE", "b"}, {"POSITION", 0}, {"FAKTOR", 2}}};
    storePreset({{"ZL", 2}, {"TZS", "/"}}, doubled);
    // With a cycle on each line the error leaves import(); with all cycles in one line it turns
    // into a false result.
    EXPECT_EQ(errorOf([&] { import("x/.."); }), Error::TypeMismatch);
    storePreset({{"ZL", 2}, {"TZS", "/"}, {"TZZ", "#"}, {"KENZ1NR", "0"}}, doubled);
    EXPECT_FALSE(import("#x/..#"));
}

TEST_F(MeasuringFile, WithoutAnythingToReadTheGridStaysAsItIs) {
    storePreset({{"ZL", 3}}, {{{"SPALTE", "b"}, {"POSITION", 2}, {"FAKTOR", 2}}});
    // An import that went through would overwrite this last row and put 5 * 2 = 10 into b.
    fill("1|1");
    EXPECT_FALSE(table.IMPORTIEREN("Peter's logger", path));
    EXPECT_TRUE(import(""));
    replaceFile(path, lines("2 0 5"));
    EXPECT_FALSE(table.IMPORTIEREN("unknown", path));
    grid.setEmptyTable(true);
    EXPECT_FALSE(import(lines("2 0 5")));
    grid.setEmptyTable(false);
    // With its only channel numbered 1 instead of 0, the preset is refused.
    run.cnnX_V.execute("UPDATE VELMORA_VE2 SET MNR = 1");
    EXPECT_FALSE(import(lines("2 0 5")));
    EXPECT_EQ(cells(), "1|1");
}

} // namespace
} // namespace velmora
