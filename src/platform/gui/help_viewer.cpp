/*
 * Reads the topics of one language from a Markdown file and shows them in a window with a list of
 * headings beside the text. Selecting a row is what fills the text: its Markdown replaces the
 * document, which then has to be styled again. The file is read on each call and not needed
 * afterwards.
 */
#include "platform/gui/help_viewer.h"

#include "platform/failure.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace velmora {
namespace {

constexpr const char* viewerName = "cdlHILFE";

struct Topic {
    int number;
    QString markdown;

    // The first line without its hash signs: "## Printing" gives "Printing". A "#" within the
    // words goes too.
    QString heading() const { return markdown.trimmed().section('\n', 0, 0).remove('#').trimmed(); }
};

std::vector<Topic> readTopics(const QString& path, Language language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure(Error::FileAccess, path);

    const QRegularExpression topicLine(R"(^@topic (\d+) (\w+)$)");
    const QString code = Bilingual{"de", "en"}.in(language);
    std::vector<Topic> topics;
    bool inLanguage = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // A topic line in another language stops the collecting until the next one that matches,
        // and text before the first topic is dropped. So `back()` is reached only after a topic
        // was added.
        if (const auto start = topicLine.match(line); start.hasMatch()) {
            inLanguage = start.captured(2) == code;
            if (inLanguage)
                topics.push_back({start.captured(1).toInt()});
        } else if (inLanguage) {
            topics.back().markdown += line + '\n';
        }
    }
    return topics;
}

void stripe(QTextTable& table) {
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(5);
    format.setTopMargin(12);
    format.setBottomMargin(6);
    table.setFormat(format);

    QTextTableCellFormat shaded;
    shaded.setBackground(QColor(0xe8f0f5));
    for (int row = 0; row < table.rows(); row += 2)
        for (int column = 0; column < table.columns(); ++column)
            table.cellAt(row, column).setFormat(shaded);
}

/// Qt sets Markdown very tightly, and rules its tables heavily.
void typeset(QTextDocument& document) {
    document.setDocumentMargin(20);
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            stripe(*table);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // Text in table cells keeps its tight spacing, as `stripe` has already given the cells
        // padding.
        if (cursor.currentTable())
            continue;
        QTextBlockFormat format = block.blockFormat();
        // Only headings below the first level get the wide gap; a first-level one is spaced like a
        // paragraph.
        format.setTopMargin(format.headingLevel() > 1 ? 18 : block.textList() ? 0 : 9);
        format.setBottomMargin(block.textList() ? 4 : 9);
        format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
}

QDialog* makeViewer(QWidget& owner, const std::vector<Topic>& topics, int firstTopic) {
    auto* viewer = new QDialog(&owner);
    viewer->setObjectName(viewerName);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->resize(880, 600);

    auto* list = new QListWidget;
    list->setFixedWidth(230);
    list->setSpacing(3);
    auto* text = new QTextBrowser;
    auto* layout = new QHBoxLayout(viewer);
    layout->addWidget(list);
    layout->addWidget(text);

    // Connected before the list is filled, because the selection made below must already show its
    // text. `topics` is captured by copy, since the viewer outlives this call.
    QObject::connect(list, &QListWidget::currentRowChanged, text, [text, topics](int row) {
        if (row < 0)
            return;
        text->setMarkdown(topics[row].markdown);
        typeset(*text->document());
    });
    for (const Topic& topic : topics) {
        list->addItem(topic.heading());
        // The first topic is selected as a fallback and gives way to the wanted one when that
        // turns up. An unknown number leaves the first one showing.
        if (list->count() == 1 || topic.number == firstTopic)
            list->setCurrentRow(list->count() - 1);
    }
    return viewer;
}

} // namespace

void showHelp(QWidget& owner, const QString& title, const QString& file, Language language, int topic) {
    // Read before the old viewer is deleted, so that one stays open if this throws.
    const std::vector<Topic> topics = readTopics(file, language);
    QWidget& parent = QApplication::activeModalWidget() ? *QApplication::activeModalWidget() : owner;
    // Keeps a parent to one viewer; if there is none yet, this deletes null, which does nothing.
    delete parent.findChild<QDialog*>(viewerName, Qt::FindDirectChildrenOnly);

    QDialog* viewer = makeViewer(parent, topics, topic);
    viewer->setWindowTitle(title);
    viewer->show();
}

} // namespace velmora
