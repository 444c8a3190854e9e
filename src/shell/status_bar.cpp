/*
 * Shows the main window's status bar and turns clicks on its command panels into calls of
 * `click_`. The constructor makes one label per entry of the two design tables and keeps them in
 * `panels_`, where position plus one is the panel's number. A press stores its panel in `pressed_`
 * and sinks it; the release takes it out again and either reports the panel or raises it.
 */
#include "shell/status_bar.h"

#include "platform/gui/controls.h"
#include "platform/gui/windows.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace velmora {
namespace {

constexpr std::chrono::milliseconds pressedFeedback{250};
constexpr int commandWidth = pixels(1300);
constexpr int barHeight = 29;

struct InfoDesign {
    const char* text;
    double minimumWidth; ///< twips
    Qt::Alignment alignment = Qt::AlignCenter;
    int stretch = 0;
};

// The order fixes the panel numbers: "Projekt" comes second, as `InfoPanel::Project` is 2, and the
// "/" entries take 3 and 5. The last entry stretches, which pushes the command panels to the
// right.
constexpr std::array infoDesigns{
    InfoDesign{"Projektspfad/", 800},
    InfoDesign{"Projekt", 400},
    InfoDesign{"/", 20},
    InfoDesign{"Programm", 400},
    InfoDesign{"/", 20, Qt::AlignRight | Qt::AlignVCenter},
    InfoDesign{"Datensatz", 400},
    InfoDesign{.text = "", .minimumWidth = 400, .stretch = 1},
};

struct CommandDesign {
    Bilingual text;
    Bilingual toolTip;
};

// These follow the seven information panels, so the first entry becomes panel 8. Reordering them
// would change which command a label stands for.
constexpr std::array commandDesigns{
    CommandDesign{{"OK", "OK"}, {"Eingabedaten speichern", "Save input-data"}},
    CommandDesign{{"Abbrechen", "Cancel"}, {"Eingabedaten verwerfen", "Discard input-data"}},
    CommandDesign{{"Anzeigen", "Show"}, {"Ausgabeseite anzeigen", "Show another page"}},
    CommandDesign{{"Drucken", "Print"}, {"Ausgabeseite drucken", "Print loaded pages"}},
    CommandDesign{{"Kopie", "Copy"}, {"Bildschirmkopie speichern", "Save Screenshot"}},
    CommandDesign{{"Word", "Word"}, {"Ausgabeseite in ein Word-Dokument übertragen", "Send current page to word"}},
    CommandDesign{{"AutoCAD", "AutoCAD"},
                  {"Ausgabeseite in eine AutoCAD-Zeichnung übertragen", "Send current page to AutoCAD"}},
    CommandDesign{{"Schließen", "Close"}, {"Zurück zum Startbildschirm", "Back to the front window"}},
};

} // namespace

StatusBar::StatusBar(const RunContext& run, std::function<void(Panel)> click, QWidget* parent)
    : QWidget(parent), user_(run.user), click_(std::move(click)) {
    setObjectName("stbMAIN");
    setFont(arial(11.25));
    setFixedHeight(barHeight);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 2, 2);
    row->setSpacing(2);
    const auto addPanel = [&](const QString& text, Qt::Alignment alignment, int stretch) {
        // Created without a parent; `addWidget` gives the label to the bar, because `row` is
        // already the bar's layout.
        QLabel* panel = panels_.emplace_back(new QLabel(text));
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(alignment);
        row->addWidget(panel, stretch);
        return panel;
    };
    for (const InfoDesign& design : infoDesigns) {
        QLabel* panel = addPanel(design.text, design.alignment, design.stretch);
        panel->setContentsMargins(1, 0, 1, 0);
        panel->setMinimumWidth(pixels(design.minimumWidth));
    }
    for (const CommandDesign& design : commandDesigns) {
        QLabel* panel = addPanel(run.text(design.text), Qt::AlignCenter, 0);
        panel->setToolTip(run.text(design.toolTip));
        panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        panel->setIndent(0);
        panel->setFixedWidth(commandWidth);
        // Stays hidden when the bar is shown, until `showPanels` asks for it.
        panel->hide();
    }
}

void StatusBar::setInfo(InfoPanel panel, const QString& text, const QString& toolTip) {
    Panels(panel).setText(text);
    setPlainToolTip(Panels(panel), toolTip);
}

void StatusBar::setPressed(Panel panel, bool pressed) {
    Panels(panel).setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
}

void StatusBar::showPanels(std::span<const Panel> panels) {
    for (const Panel panel : panels) {
        // A completed click leaves its panel sunken, so it is raised here before it appears again.
        setPressed(panel, false);
        Panels(panel).show();
    }
}

void StatusBar::hidePanels(std::span<const Panel> panels) {
    for (const Panel panel : panels)
        Panels(panel).hide();
}

std::optional<Panel> StatusBar::commandAt(QPoint position) const {
    // Starting at `Panel::Ok` leaves out the information panels. A hidden panel keeps its old
    // geometry, so it must be skipped or it would still catch clicks.
    for (int number = static_cast<int>(Panel::Ok); number <= std::ssize(panels_); ++number)
        if (!Panels(number).isHidden() && Panels(number).geometry().contains(position))
            return static_cast<Panel>(number);
    return std::nullopt;
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(0, 0, width(), 1, palette().mid());
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = commandAt(event->pos());
    if (!pressed_)
        return;
    setPressed(*pressed_, true);
    // Repainting before the wait makes the sunken frame visible while it lasts.
    user_.repaint();
    user_.wait(pressedFeedback);
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    // Cleared before `click_` runs, so the command starts with no press pending.
    const Panel panel = *std::exchange(pressed_, std::nullopt);
    // A release between panels gives an empty optional, which equals no panel, so the click is
    // dropped.
    if (commandAt(event->pos()) == panel)
        click_(panel);
    else
        setPressed(panel, false);
}

QString shortenedFolder(const QString& folder) {
    constexpr qsizetype longest = 20;
    if (folder.size() <= longest)
        return folder + '/';
    QString rest = folder;
    // The first cut drops one character; later ones start the search at 2 to pass over a leading
    // "/", so each removes a whole level. "C:/Projects/Customers/North" (27) becomes
    // ":/Projects/Customers/North" (26), then "/Customers/North" (16). When no further "/" is
    // found, `cut` is -1 and the rest stays, even if longer than 20.
    for (qsizetype cut = 1; cut > 0 && rest.size() > longest; cut = rest.indexOf('/', 2))
        rest = rest.mid(cut);
    return " ... " + rest + '/';
}

} // namespace velmora
