#include "input/grid_panel.h"

namespace velmora::input {

GridPanel::GridPanel(QWidget& parent, RunContext& run, int index, GridModel columns, Place place, ButtonBlock buttons)
    : InputGrid(run, index), model(std::move(columns)) {
    put(*this, parent, indexed("grid", index), place);
    setUp(table, model.columns);

    const auto addButton = [&](const char* name, QPoint at, const Bilingual& caption, void (InputGrid::*command)()) {
        auto* button = new Button(parent, indexed(name, index), {at.x(), at.y(), 1800, 400}, run.text(caption));
        connect(button, &Button::clicked, this, command);
        return button;
    };
    constexpr QPoint below{0, 450};
    startWith(*addButton("cmdH", buttons.first, {index == 0 ? "Zeile einfügen" : "Zeilen einfügen", "Insert row"},
                         &InputGrid::insertRow));
    addButton("cmdW", buttons.first + below, {"Zeile entfernen", "Remove row"}, &InputGrid::removeRow);
    addButton("cmdK", buttons.clipboard, {"Kopieren", "Copy"}, &InputGrid::copy);
    addButton("cmdE", buttons.clipboard + below, {"Einfügen", "Paste"}, &InputGrid::paste);
}

ImportFrame::ImportFrame(QWidget& parent, const QString& suffix, QPoint leftTop)
    : Frame(parent, "fra" + suffix, {leftTop.x(), leftTop.y(), 1800, 1785}, "Import"),
      caption(*this, {}, {150, 360, 1500, 300}, "Datensatz"), chooser(*this, "cboKEN" + suffix, {150, 690, 1500, 375}),
      takeOver(*this, "cmd" + suffix, {150, 1200, 1500, 400}, "Übernehmen") {
    setFont(arial(11.25, QFont::Bold));
    caption.setFont(arial(11.25));
    chooser.setFont(arial(9));
    takeOver.setFont(arial(11.25));
    hide();
}

} // namespace velmora::input
