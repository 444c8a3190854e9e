#include "shell/folder_list.h"

#include "platform/failure.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace velmora {
namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
/// Only the last levels of a long path are indented, to leave room for the names.
constexpr int indentedLevels = 3;

class IndentByDepth : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        constexpr int step = 10;
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(step * index.data(depthRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

/// The projects lie below a hidden folder, so these are listed too, after the others.
QStringList foldersIn(const QDir& folder) {
    QStringList names = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    std::stable_partition(names.begin(), names.end(), [](const QString& name) { return !name.startsWith('.'); });
    return names;
}

} // namespace

FolderList::FolderList() {
    setItemDelegate(new IndentByDepth(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this, &FolderList::choose);
}

void FolderList::setPath(const QString& folder) {
    const QDir target(QDir(folder).absolutePath());
    if (!target.exists() || !target.isReadable())
        throw Failure(Error::FileAccess, folder);

    const QStringList way = QStringList("/") + target.path().split('/', Qt::SkipEmptyParts);
    const int depth = way.size();
    clear();
    const auto add = [&](const QString& name, const QString& path, int level, QStyle::StandardPixmap icon) {
        auto* item = new QListWidgetItem(style()->standardIcon(icon), name, this);
        item->setData(pathRole, path);
        item->setData(depthRole, std::max(level - (depth - indentedLevels), 0));
    };
    QString path;
    for (const QString& name : way) {
        path = QDir(path).filePath(name);
        add(name, path, count(), QStyle::SP_DirOpenIcon);
    }
    for (const QString& name : foldersIn(target))
        add(name, target.filePath(name), depth, QStyle::SP_DirClosedIcon);

    setCurrentRow(depth - 1);
    scrollToItem(item(std::max(depth - 2, 0)), PositionAtTop);
}

void FolderList::choose(const QListWidgetItem* item) {
    if (item)
        chosen(item->data(pathRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        choose(currentItem());
    else
        QListWidget::keyPressEvent(event);
}

void FolderList::mouseDoubleClickEvent(QMouseEvent*) {
    // The first click has changed the list, so the second one would hit another folder.
}

} // namespace velmora
