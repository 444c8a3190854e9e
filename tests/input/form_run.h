#pragma once

#include "input/mdiEINGABE.h"
#include "support/testing.h"

#include <QTest>

namespace velmora {

using input::Tab;

struct RecordedCommands : MainCommands {
    std::vector<Panel> panels;
    int quits = 0;

    void stbMAIN_PanelClick(Panel panel) override { panels.push_back(panel); }
    void mnuBEENDEN_Click() override { ++quits; }
    void hidePanel(Panel) override {}
};

/// The input form as the active window, operated with keys and the mouse through the window system.
struct FormRun : TestRun {
    explicit FormRun(const QString& localeName = "de_DE") : TestRun(localeName) { reload(); }

    /// Replaces the form by a fresh one.
    void reload();
    /// A fresh form with that record.
    void open(RecordId id);

    template <typename Control = QWidget>
    Control& control(const QString& name) const {
        auto* found = form->findChild<Control*>(name);
        if (!found)
            throw Failure(Error::MissingObject, name);
        return *found;
    }
    QString text(const QString& field) const { return control<QLineEdit>(field).text(); }
    GridControl& grid(int index) const;
    /// The data rows of a grid: cells joined by "|", rows by ";"; "empty" in the empty-table state.
    QString cells(int index) const;
    QString focused() const;
    Tab currentTab() const { return static_cast<Tab>(control<QTabWidget>("SSTab").currentIndex()); }
    /// The messages since the last call.
    std::vector<QString> takeMessages();

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// "\t" is the Tab key, "\n" Enter and ">" the arrow to the right.
    void type(const QString& keys);
    void click(const QWidget& target, QPoint point);
    /// Clicks a control, after its tab where that is not the current one.
    void click(const QString& name);
    void click(Tab tab);
    void clickCell(int index, Cell cell);
    /// Clicks a field and types over its text.
    void enter(const QString& field, const QString& text);
    /// Chooses an entry of a list with the arrow keys.
    void pick(const QString& list, int entry);
    /// Starts an empty grid and types its value cells, row by row.
    void enterRows(int index, const std::vector<QStringList>& rows);

    RecordedCommands commands;
    std::unique_ptr<mdiEINGABE> form;

private:
    void bringIntoView(const QWidget& target);
};

/// A form whose record has the name "W1", so that the focus may leave that field.
struct NamedForm : testing::Test, FormRun {
    NamedForm() { type("W1\t"); }
};

} // namespace velmora
