#pragma once

#include "store/main_window_services.h"
#include "store/run_context.h"

#include <QLabel>

#include <array>
#include <functional>

namespace velmora {

/// The information panels that change, by their numbers.
enum class InfoPanel { Folder = 1, Project = 2, Program = 4, Records = 6 };

inline constexpr std::array inputPanels{Panel::Ok, Panel::Cancel};
inline constexpr std::array pagePanels{Panel::Show, Panel::Print,   Panel::Copy,
                                       Panel::Word, Panel::AutoCad, Panel::Close};

/// The main window's status bar: seven information panels, then eight that act as buttons. It never takes the focus.
class StatusBar : public QWidget {
public:
    /// `click` gets the command panel that the mouse was pressed and released on.
    StatusBar(const RunContext& run, std::function<void(Panel)> click, QWidget* parent);

    /// Panels count from 1.
    QLabel& Panels(int number) const { return *panels_.at(number - 1); }
    QLabel& Panels(Panel panel) const { return Panels(static_cast<int>(panel)); }
    QLabel& Panels(InfoPanel panel) const { return Panels(static_cast<int>(panel)); }

    void setInfo(InfoPanel panel, const QString& text, const QString& toolTip);
    void setPressed(Panel panel, bool pressed);
    /// Shows the panels, raised.
    void showPanels(std::span<const Panel> panels);
    void hidePanels(std::span<const Panel> panels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<Panel> commandAt(QPoint position) const;

    User& user_;
    std::function<void(Panel)> click_;
    std::vector<QLabel*> panels_;
    std::optional<Panel> pressed_;
};

/// The folder as panel 1 shows it: with a closing "/", and without its first levels when it is long.
QString shortenedFolder(const QString& folder);

} // namespace velmora
