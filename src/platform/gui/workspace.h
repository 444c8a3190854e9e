#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace velmora {

/// The inner area of the main window. Its child windows are always maximised, so the one shown last covers the
/// others. A child window is known by its object name and stays hidden from loading until it is shown.
class Workspace : public QWidget {
public:
    explicit Workspace(QWidget* parent = nullptr);

    /// Takes the window over and gives it the workspace's size.
    template <typename Window>
    Window& load(std::unique_ptr<Window> window) {
        Window& loaded = *window;
        adopt(window.release());
        return loaded;
    }
    /// Removes the window now and deletes it later, so a window may ask for this from its own event handler.
    void unload(QWidget& window);

    /// Shows the window above the others and gives it the focus.
    void showWindow(QWidget& window);
    /// Hides the window; the one beneath it becomes active.
    void hideWindow(QWidget& window);

    /// The loaded windows in the order of loading.
    const std::vector<QWidget*>& windows() const { return loaded_; }
    /// The loaded window of that name, or null.
    QWidget* find(const QString& name) const;
    /// The window on top, or null.
    QWidget* ActiveForm() const { return shown_.empty() ? nullptr : shown_.back(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void adopt(QWidget* window);
    void activateTop();

    std::vector<QWidget*> loaded_;
    /// From the bottom to the top. Only the top one is a visible widget, so it alone takes keys and the focus.
    std::vector<QWidget*> shown_;
};

} // namespace velmora
