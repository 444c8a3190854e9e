#pragma once

#include "pages/canvas.h"
#include "pages/page_layout.h"
#include "pages/page_plan.h"
#include "platform/gui/picture_widget.h"
#include "store/project_database.h"
#include "store/record.h"
#include "store/run_context.h"

#include <QScrollArea>

#include <map>

namespace velmora {

class Document;

/// What becomes of the print job after a page.
enum class JobEnd { Send, MorePagesFollow };

/// The window of one page: header and footer, pictures, keys, clicks and printing. Its `PagePlan` says where the
/// pictures lie and in which order they are drawn; a derived class says what they show.
class Page : public QScrollArea {
public:
    /// The values of `OBJ`. Any other one draws once more where the member drew last.
    static constexpr int onScreen = 0;
    static constexpr int onPaper = 1;

    /// Reads the marked record and draws the whole page, moving the progress bar.
    void load();

    /// Calls a drawing member by its number. On paper, the picture is shifted by `XDL` and `YDO` [mm].
    void BILD(int number, int OBJ = onScreen, float XDL = 0, float YDO = 0);
    /// Prints the page on the document's printer.
    void DRUCKEN(JobEnd end = JobEnd::Send);
    /// Applies the choices of the layout dialog, which `PageLayout` explains, and draws the page anew.
    void KONTEXT(bool HBOKF, bool HBOKFS, Colour FARBEMDI, Colour FARBEPIC);

    const PagePlan& plan() const { return plan_; }
    const PageLayout& pageLayout() const { return layout_; }
    RecordId record() const { return ID; }
    const QString& recordName() const { return KEN; }
    /// The page's own surface behind the pictures. It carries header and footer.
    PictureWidget& sheet() const { return *sheet_; }
    /// The picture `picBILDnn`.
    PictureWidget& picture(int number) const { return *pictures_.at(number).widget; }
    /// The bar `vscBILDnn`; null for a picture that does not scroll.
    ScrollBar* scrollBar(int number) const { return pictures_.at(number).scrollBar; }

protected:
    Page(Document& document, PageId id);

    /// Reads what the pictures draw from. Runs once, before the first drawing, when `ID` and `BONEU` are set.
    virtual void readRecord() {}
    /// What the drawing member `number` draws.
    virtual void draw(int number, const Canvas& canvas) = 0;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    RunContext& run_;
    /// The marked record.
    RecordId ID = 0;
    /// The diagrams write their default settings and fit their windows to the data. True at most while loading.
    bool BONEU = false;
    /// Wall or pile, which decides the units of forces and moments.
    Method BVERF{};

private:
    struct PictureBox {
        PictureWidget* widget;
        ScrollBar* scrollBar = nullptr;
    };
    /// Where a member draws.
    struct Target {
        Surface* surface = nullptr;
        QRectF area;
    };

    void addPicture(const PicturePlan& picture);
    void applyColours();
    void readIdentity();
    void report(std::optional<float> progress);
    /// Draws header and footer.
    void KOPFFUSS(int OBJ);
    void drawPictures(int OBJ);
    const Target& aim(const MemberPlan& member, int OBJ, QPointF offset);

    void turn(int pages);
    void click(const QObject* on, const QMouseEvent& event);

    Document& document_;
    const PagePlan& plan_;
    PageLayout layout_;
    QString KEN; ///< the record's name
    QString KOM; ///< its comment
    PictureWidget* sheet_;
    std::map<int, PictureBox> pictures_;
    std::map<int, Target> targets_;
};

} // namespace velmora
