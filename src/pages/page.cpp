/*
 * Carries a page window from its construction through loading, drawing and printing. Pictures are
 * drawn through `BILD`, which looks the member up in the plan, has `aim` choose the surface and
 * calls the derived class's `draw` under a guard. `KOPFFUSS` draws header and footer on the sheet
 * behind the pictures or on the printer. `load` comes first, because printing and redrawing use
 * the record it reads.
 */
#include "pages/page.h"

#include "drawing/clsKOPFFUSS.h"
#include "pages/document.h"
#include "platform/gui/pointer.h"
#include "platform/gui/units.h"
#include "platform/maker.h"
#include "store/clsDATEN.h"

#include <algorithm>

namespace velmora {
namespace {

/// The pictures with the margins and the footer around them. In a smaller window the page scrolls.
constexpr QSize smallestSheet{qRound(270 * pixelsPerMillimetre), qRound(172 * pixelsPerMillimetre)};

constexpr float margin = 15;
/// Above the header and below the footer, on screen.
constexpr float narrowMargin = 7.5F;

// An unknown number throws a failure that names page and member, such as "mdiESEITE1.BILD120".
const MemberPlan& memberOf(const PagePlan& plan, int number) {
    const auto member = std::ranges::find(plan.members, number, &MemberPlan::number);
    if (member == plan.members.end())
        throw Failure(Error::MissingObject, QString("%1.BILD%2").arg(plan.name).arg(number));
    return *member;
}

} // namespace

Page::Page(Document& document, PageId id)
    : run_(document.run), document_(document), plan_(planOf(id)), sheet_(new PictureWidget(this, "sheet")) {
    setObjectName(plan_.name);
    setFrameShape(NoFrame);
    setWidgetResizable(true);
    sheet_->setMinimumSize(smallestSheet);
    // `setWidget` also makes the page the sheet's event filter. Pictures and scroll bars do not
    // get that from Qt, so `addPicture` installs it for them.
    setWidget(sheet_);
    for (const PicturePlan& picture : plan_.pictures)
        addPicture(picture);
    // Both backgrounds start with the window colour. The colours are applied after the loop
    // because `applyColours` reaches only pictures that already exist.
    layout_.FARBEMDI = layout_.FARBEPIC = toColour(palette().color(QPalette::Window));
    applyColours();
}

void Page::addPicture(const PicturePlan& picture) {
    const int number = picture.number;
    PictureBox box{new PictureWidget(sheet_, QString("picBILD%1").arg(number))};
    box.widget->place(picture.place);
    box.widget->installEventFilter(this);
    if (picture.scrolls) {
        box.scrollBar = new ScrollBar(Qt::Vertical, box.widget);
        box.scrollBar->setObjectName(QString("vscBILD%1").arg(number));
        box.scrollBar->installEventFilter(this);
        // The handler captures the number by value, since it runs long after `addPicture` has
        // returned. It draws on screen, the default of `BILD`.
        connect(box.scrollBar, &QScrollBar::valueChanged, this, [this, number] {
            const Hourglass hourglass;
            BILD(number);
        });
    }
    pictures_.emplace(number, box);
}

void Page::applyColours() {
    sheet_->picture().setBackground(layout_.FARBEMDI);
    for (const auto& [number, box] : pictures_)
        box.widget->picture().setBackground(layout_.FARBEPIC);
}

void Page::load() {
    report(plan_.progressAtStart);
    // The identity has to come first: `readRecord` needs `ID` and may raise `BONEU`, which
    // `readIdentity` would otherwise overwrite.
    Guard(run_.user, "Datenfehler", prefix::error).steps([&] { readIdentity(); }, [&] { readRecord(); });

    // The sheet needs its size before the header is drawn, as the header is laid out to the size
    // of the surface.
    sheet_->resizePixels(size().expandedTo(smallestSheet));
    KOPFFUSS(onScreen);
    report(plan_.progressAfterHeader);
    for (const MemberPlan& member : plan_.members) {
        if (!member.onRequest)
            BILD(member.number);
        report(member.progress);
    }
    // Cleared only after the loop, because the members still read the flag while they draw. Later
    // drawings and prints then leave the stored settings alone.
    BONEU = false;
}

void Page::readIdentity() {
    clsDATEN list(run_);
    ID = list.ESPIDW;
    list.DTVT("KEN", KEN);
    list.DTVT("KOM", KOM);
    clsDATEN(run_, "A1").DTVB("BONEU", BONEU);
    std::int16_t method = 0;
    clsDATEN(run_, "E2").DTVI("BVERF", method);
    BVERF = static_cast<Method>(method);
}

// Without a value the bar stays where it is, but `keepAlive` runs all the same.
void Page::report(std::optional<float> progress) {
    if (progress)
        document_.progress.setValue(*progress);
    run_.user.keepAlive();
}

// The lookup stands outside the guard, so an unknown number throws to the caller, while failures
// in `aim` and `draw` happen inside a guarded step. The guard also goes into the canvas, so that
// `draw` can run steps of its own.
void Page::BILD(int number, int OBJ, float XDL, float YDO) {
    const MemberPlan& member = memberOf(plan_, number);
    Guard guard(run_.user, QString("Bild %1").arg(number), member.lead);
    guard.step([&] {
        const Target& target = aim(member, OBJ, {XDL, YDO});
        draw(number, {*target.surface, target.area, scrollBar(member.picture), guard});
    });
}

// Remembers for each member where it drew last. An `OBJ` that is neither screen nor paper reuses
// that target and throws if the member has not drawn yet.
const Page::Target& Page::aim(const MemberPlan& member, int OBJ, QPointF offset) {
    PictureWidget& widget = picture(member.picture);
    Target& target = targets_[member.number];
    if (OBJ == onScreen) {
        // Only the member that bears the picture's number clears it. 113 and 114 draw into picture
        // 112 and must not wipe out what 112 has just drawn there.
        if (member.number == member.picture)
            widget.picture().clear();
        target = {&widget.picture(), {{0, 0}, widget.area().size()}};
    } else if (OBJ == onPaper) {
        // All pictures share the printer's surface, so each keeps its place on the page, moved by
        // the offset, instead of starting at 0/0.
        target = {&document_.printer(), widget.area().translated(offset)};
    } else if (!target.surface) {
        throw Failure(Error::MissingObject);
    }
    return target;
}

void Page::drawPictures(int OBJ) {
    for (const MemberPlan& member : plan_.members) {
        // The offset is passed for the screen too, where `aim` ignores it.
        if (!member.onRequest)
            BILD(member.number, OBJ, static_cast<float>(member.printOffset.x()),
                 static_cast<float>(member.printOffset.y()));
        run_.user.keepAlive();
    }
}

void Page::KOPFFUSS(int OBJ) {
    // Cleared before the layout is checked, so that switching the header off also removes the one
    // already drawn.
    if (OBJ == onScreen)
        sheet_->picture().clear();
    if (!layout_.HBOKF)
        return;

    Guard(run_.user, "Kopffusszeile", prefix::error).step([&] {
        clsKOPFFUSS header(run_.user);
        Surface& surface = OBJ == onScreen ? static_cast<Surface&>(sheet_->picture()) : document_.printer();
        header.AUSGABEOBJEKT(surface.size(), surface);
        header.RANDABSTAND(margin);
        // These two calls replace the general margin set just before, so they have to follow it.
        if (OBJ == onScreen) {
            header.RANDABSTAND("oben", narrowMargin);
            header.RANDABSTAND("unten", narrowMargin);
        }
        // The document is German in every run.
        header.SPRACHE = Language::German;
        const VersionInformation version(header.SPRACHE);
        header.UEBERSCHRIFT = version.productName;
        header.COPYRIGHT = version.legalNotice;
        header.PROGRAMMIERER = version.developers;
        header.PROJEKT = run_.PROJEKT;
        header.BEARBEITER = run_.BEARBEITER;
        header.KENNZEICHNUNG(KEN);
        header.KOMMENTAR = KOM;
        header.EBOKFS = layout_.HBOKFS;
        header.SEITE = static_cast<int>(plan_.id);
        header.SEITENANZAHL = pageCount;
        // The clock is read once, so date and time cannot fall on different sides of midnight.
        const QDateTime now = run_.clock.now();
        header.DATUM = now.date();
        header.UHRZEIT = now.time();
        header.KOPFFUSSZEILE();
    });
}

void Page::DRUCKEN(JobEnd end) {
    Printer& printer = document_.printer();
    Guard guard(run_.user, plan_.printTitle, prefix::fehler);
    guard.step([&] {
        KOPFFUSS(onPaper);
        drawPictures(onPaper);
        printer.endPage();
        // With `MorePagesFollow` the job stays open after this page has ended, and the next page
        // adds to it.
        if (end == JobEnd::Send)
            printer.finish();
    });
    // What could not be sent must not turn up in the next job.
    if (!guard.succeeded())
        printer.cancel();
    // Printing has left the members' remembered targets on the printer. Drawing on screen again
    // points them back to their pictures, where a later call that reuses the last target expects
    // them.
    guard.step([&] {
        if (plan_.redrawsHeaderAfterPrinting)
            KOPFFUSS(onScreen);
        drawPictures(onScreen);
    });
}

// Printing reads the same `layout_`, so a header switched off here is missing on paper as well.
void Page::KONTEXT(bool HBOKF, bool HBOKFS, Colour FARBEMDI, Colour FARBEPIC) {
    layout_ = {HBOKF, HBOKFS, FARBEMDI, FARBEPIC};
    applyColours();
    KOPFFUSS(onScreen);
    drawPictures(onScreen);
}

} // namespace velmora
