#pragma once

namespace velmora {

/// The shared progress bar, as the calculation and the pages see it.
class Progress {
public:
    virtual ~Progress() = default;
    /// From 0 to 100. The bar repaints by itself.
    virtual void setValue(float percent) = 0;
};

/// The command panels of the status bar, by their numbers.
enum class Panel { Ok = 8, Cancel, Show, Print, Copy, Word, AutoCad, Close };

/// The commands of the main window that child windows call for their shortcut keys.
class MainCommands {
public:
    virtual ~MainCommands() = default;
    /// Runs the panel's command as a click does. It may unload the calling window.
    virtual void stbMAIN_PanelClick(Panel panel) = 0;
    /// File/Quit.
    virtual void mnuBEENDEN_Click() = 0;
    virtual void hidePanel(Panel panel) = 0;
};

// For a run without a main window.

struct NoProgress : Progress {
    void setValue(float) override {}
};

struct NoMainWindow : MainCommands {
    void stbMAIN_PanelClick(Panel) override {}
    void mnuBEENDEN_Click() override {}
    void hidePanel(Panel) override {}
};

} // namespace velmora
