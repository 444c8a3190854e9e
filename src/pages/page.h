#pragma once

#include "pages/canvas.h"
#include "pages/page_plan.h"
#include "store/project_database.h"
#include "store/run_context.h"

#include <QScrollArea>

namespace velmora {

class Document;

/// The window of one page: header and footer, pictures, keys, clicks and printing. Its `PagePlan` says where the
/// pictures lie and in which order they are drawn; a derived class says what they show.
class Page : public QScrollArea {
public:
    /// Calls a drawing member by its number. `OBJ` 0 draws on screen, 1 on paper, shifted by `XDL` and `YDO` [mm],
    /// and any other value where the member drew last.
    void BILD(int number, int OBJ = 0, float XDL = 0, float YDO = 0);

protected:
    Page(Document& document, PageId id);

    /// Reads what the pictures draw from. Runs once, before the first drawing, when `ID` and `BONEU` are set.
    virtual void readRecord() {}
    /// What the drawing member `number` draws.
    virtual void draw(int number, const Canvas& canvas) = 0;

    RunContext& run_;
    /// The marked record.
    RecordId ID = 0;
    /// The diagrams write their default settings and fit their windows to the data. True at most while loading.
    bool BONEU = false;
};

} // namespace velmora
