/*
 * Turns the short vocabulary of the tests into key and mouse events for the form's window. Keys go
 * to whatever has the focus, so a test has to click or focus its target first. Clicks by name, on
 * cells and on list entries first turn to the tab that holds the target, because a control on a
 * hidden page can take neither focus nor clicks.
 */
#include "input/form_run.h"

#include <QApplication>
#include <QTabBar>

namespace velmora {

void FormRun::reload() {
    form.reset();
    form = std::make_unique<mdiEINGABE>(run, commands);
    form->resize(800, 600);
    form->show();
    form->activateWindow();
    // Keys sent before the window is active could be lost. The ASSERT needs a void function and
    // ends only this one, not its caller.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void FormRun::open(RecordId id) {
    reload();
    form->OEFFNEN(id);
}

GridControl& FormRun::grid(int index) const {
    return dynamic_cast<GridControl&>(control(indexed("msgFLX", index)));
}

QString FormRun::cells(int index) const {
    const GridControl& table = grid(index);
    if (table.isEmptyTable())
        return "empty";
    QStringList rows;
    // Header rows are left out but fixed columns are not, so a line begins with its row number, as
    // in "0|1,50|55,00|20,00".
    for (int row = GridControl::fixedRows; row < table.rows(); ++row) {
        QStringList texts;
        for (int column = 0; column < table.columns(); ++column)
            texts << table.text(row, column);
        rows << texts.join('|');
    }
    return rows.join(';');
}

QString FormRun::focused() const {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing";
}

std::vector<QString> FormRun::takeMessages() {
    std::vector<QString> messages = user.messages();
    user.boxes.clear();
    return messages;
}

void FormRun::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

void FormRun::type(const QString& keys) {
    static const QHash<QChar, Qt::Key> special{{'\t', Qt::Key_Tab}, {'\n', Qt::Key_Return}, {'>', Qt::Key_Right}};
    for (const QChar character : keys) {
        // Letter key codes are those of the capitals, while the text sent along keeps the case:
        // "w" goes out as Key_W with the text "w".
        const auto key = special.value(character, static_cast<Qt::Key>(character.toUpper().unicode()));
        if (special.contains(character))
            press(key);
        else
            QTest::sendKeyEvent(QTest::Click, form->windowHandle(), key, QString(character), {});
    }
}

void FormRun::click(const QWidget& target, QPoint point) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, target.mapTo(form.get(), point));
}

void FormRun::click(const QString& name) {
    const QWidget& target = control(name);
    bringIntoView(target);
    click(target, target.rect().center());
}

void FormRun::click(Tab tab) {
    const QTabBar& bar = *control<QTabWidget>("SSTab").tabBar();
    click(bar, bar.tabRect(static_cast<int>(tab)).center());
}

void FormRun::clickCell(int index, Cell cell) {
    bringIntoView(grid(index));
    click(grid(index), grid(index).cellRect(cell).center());
}

void FormRun::enter(const QString& field, const QString& text) {
    click(field);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void FormRun::pick(const QString& list, int entry) {
    auto& box = control<QComboBox>(list);
    bringIntoView(box);
    box.setFocus();
    // Home makes the count start at the first entry, whichever was current, so entry 1 is one step
    // down. The box gets the focus without a click, which would open its list.
    press(Qt::Key_Home);
    for (int step = 0; step < entry; ++step)
        press(Qt::Key_Down);
}

void FormRun::enterRows(int index, const std::vector<QStringList>& rows) {
    click(indexed("cmdH", index));
    clickCell(index, {GridControl::fixedRows, grid(index).fixedColumns()});
    QStringList keys;
    // Enter closes a cell and the arrow moves on to the next. The rows {1, 2} and {3, 4} become
    // "1\n>2\n\n3\n>4\n".
    for (const QStringList& row : rows)
        keys << row.join("\n>") + '\n';
    type(keys.join('\n'));
}

void FormRun::bringIntoView(const QWidget& target) {
    const auto& tabs = control<QTabWidget>("SSTab");
    // A target outside the tabs, such as txtKEN, matches no page and leaves the current tab alone.
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (tab != tabs.currentIndex() && tabs.widget(tab)->isAncestorOf(&target))
            click(static_cast<Tab>(tab));
}

} // namespace velmora
