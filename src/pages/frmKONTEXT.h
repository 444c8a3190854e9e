#pragma once

#include "pages/page_layout.h"
#include "pages/settings_dialog.h"
#include "platform/locale.h"

class QCheckBox;

namespace velmora {

class Document;

/// The layout dialog: colours, header and page number of a page. It is not modal, and "OK" applies the choices to
/// the page that is active then, if any.
class frmKONTEXT : public SettingsDialog {
public:
    explicit frmKONTEXT(Document& document);

    /// Fills the dialog with a page's choices and brings it to the front.
    void showWith(const PageLayout& layout);
    void accept() override;

private:
    /// Where in the program the user works.
    enum class Focus { Here, InChooser, Elsewhere };

    void addColourButton(QWidget* frame, int index, const Bilingual& caption, Colour& colour);
    void resetSwitches();
    void focusMovedTo(const QWindow* window);

    Document& document_;
    /// The switches as the page had them, and the colours as chosen so far.
    PageLayout layout_;
    QCheckBox* chkBOKF_ = nullptr;
    QCheckBox* chkBOKFS_ = nullptr;
    Focus focus_ = Focus::Here;
};

} // namespace velmora
