#include "shell/folder_list.h"

#include "platform/failure.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace velmora {
namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;

class IndentByDepth : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        constexpr int step = 7;
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(std::min(step * index.data(depthRole).toInt(), option.rect.width() / 3), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentByDepth(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this, &FolderList::choose);
}

void FolderList::setPath(const QString& folder) {
    const QDir target(QDir(folder).absolutePath());
    if (!target.exists() || !target.isReadable())
        throw Failure(Error::FileAccess, folder);

    clear();
    const auto add = [&](const QString& name, const QString& path, int depth, QStyle::StandardPixmap icon) {
        auto* item = new QListWidgetItem(style()->standardIcon(icon), name, this);
        item->setData(pathRole, path);
        item->setData(depthRole, depth);
    };
    QString path;
    for (const QString& name : QStringList("/") + target.path().split('/', Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(name);
        add(name, path, count(), QStyle::SP_DirOpenIcon);
    }
    const int depth = count();
    for (const QString& name : target.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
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
