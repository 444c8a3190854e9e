#pragma once

#include <QListWidget>

#include <functional>

namespace velmora {

/// Shows the way down to one folder and the folders inside it. A click or the space key goes to a folder.
class FolderList : public QListWidget {
public:
    FolderList();

    /// Called when the user has chosen a folder.
    std::function<void(const QString& folder)> chosen;

    /// Shows another folder. Throws when it cannot be read.
    void setPath(const QString& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void choose(const QListWidgetItem* item);
};

} // namespace velmora
