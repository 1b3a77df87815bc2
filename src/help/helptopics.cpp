// The map from windows and controls to the manual's pages.
#include "help/helptopics.h"

#include <iterator>

namespace vx {

namespace {

// Finds the manual page for a control by looking up object names in one constant table. The lookup
// takes the names from the control outwards and scans the whole table for each before trying the
// next; the listing returns the page column of the same table, so a new row reaches both.
struct Topic
{
    // Compared whole and case-sensitively with a widget's object name, so renaming the widget
    // without changing its row loses the topic.
    const char *objectName;
    const char *page;
};

// Windows by their names, then the controls worth a page of their own.
constexpr Topic Topics[] = {
    {"Bizcard", "form-editor.html"},
    {"Bizcardimage", "form-editor.html#surface"},
    {"VScroll1", "form-editor.html#surface"},
    {"HScroll1", "form-editor.html#surface"},
    {"Basepanel", "getting-started.html"},
    {"Txt_button", "form-editor.html#toolbar"},
    {"Rotate_Button", "form-editor.html#toolbar"},
    {"Pict_button", "form-editor.html#toolbar"},
    {"Line_button", "form-editor.html#toolbar"},
    {"Rect_button", "form-editor.html#toolbar"},
    {"Oval_Button", "form-editor.html#toolbar"},
    {"Barcode_button", "barcodes.html#code39"},
    {"Postnet_Button", "barcodes.html#postnet"},
    {"Qrcode_button", "barcodes.html#qrcode"},
    {"Codepanel", "barcodes.html#other-codes"},
    {"Fitpanel", "mail-merge.html#fit"},
    {"Fitcheck2", "mail-merge.html#fit"},
    {"Smallestspin2", "mail-merge.html#fit"},
    {"Textpanel", "panels.html#text"},
    {"Rotatepanel", "panels.html#rotated"},
    {"Graphicspanel", "panels.html#image"},
    {"Shapepanel", "panels.html#shape"},
    {"Linepanel", "panels.html#line"},
    {"Ansibox", "panels.html#characters"},
    {"Formats", "sheet-formats.html#format-control"},
    {"ProductChooser", "label-products.html#choosing"},
    {"Printing", "printing.html#print-control"},
    {"Startlabel", "printing.html#start-label"},
    {"Sheetlist", "printing.html#sheet"},
    {"Copiesfield", "printing.html#copies"},
    {"Copiesfieldlist", "printing.html#copies"},
    {"markercheck", "printing.html#crop-marks"},
    {"Editorform", "mail-merge.html#merge-file-editor"},
    {"Support", "support.html"},
};

} // namespace

QString helpTopicFor(const QStringList &namesOutwards)
{
    // The names must be the outer loop: for "Copiesfield" inside "Printing" this gives
    // printing.html#copies, although the row for "Printing" stands earlier in the table.
    for (const QString &name : namesOutwards)
        for (const Topic &t : Topics)
            if (name == QLatin1String(t.objectName))
                return QString::fromLatin1(t.page);
    // Also the answer for an empty list.
    return manualContentsPage();
}

// Pages shared by several rows appear once for each row, and the contents page is not among them.
QStringList allHelpTopics()
{
    QStringList topics;
    for (const Topic &t : Topics)
        topics << QString::fromLatin1(t.page);
    return topics;
}

} // namespace vx
