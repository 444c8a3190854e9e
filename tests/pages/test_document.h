#pragma once

#include "pages/document.h"
#include "store/example_records.h"
#include "support/testing.h"

#include <QStringList>

namespace velmora {

struct RecordedCommands : MainCommands {
    std::vector<Panel> clicked;
    std::vector<Panel> hidden;
    int quits = 0;

    void stbMAIN_PanelClick(Panel panel) override { clicked.push_back(panel); }
    void mnuBEENDEN_Click() override { ++quits; }
    void hidePanel(Panel panel) override { hidden.push_back(panel); }
};

/// The document of a run, in a workspace that is shown and large enough for a page.
struct TestDocument : TestRun {
    explicit TestDocument(const QString& localeName = "de_DE");

    /// Stores the record as the marked one, without results.
    RecordId add(const ExampleRecord& record);
    /// Calculates the marked record. `A1.BONEU` stays set, as it is when the result pages load for the first time.
    void calculate();
    /// Adds and calculates the record, loads all five pages and clears `A1.BONEU`.
    void open(const ExampleRecord& record);
    /// Unloads all pages.
    void close();

    Page& page(int number) { return document.load(static_cast<PageId>(number)); }

    /// The file that the document prints into.
    QString pdf() const { return folder.filePath("printed.pdf"); }
    /// Prints the pages with these numbers into `pdf`.
    void print(std::initializer_list<int> numbers);

    RecordedCommands commands;
    Workspace workspace;
    Document document{run, workspace, commands, progress};
};

/// The lines of text on a sheet of a PDF file as poppler reads them, with single blanks between the words. Sheets count
/// from 1. With an `area` [mm], only what lies within it.
QStringList pdfLines(const QString& file, int sheet = 1, const QRectF& area = {0, 0, 297, 210});
int pdfSheetCount(const QString& file);

} // namespace velmora
