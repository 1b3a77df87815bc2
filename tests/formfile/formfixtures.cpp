// Forms and raw form file text shared by the form file tests.
#include "formfixtures.h"

#include "support/formbuilder.h"

#include "common/textcodec.h"

#include <QFile>

namespace vx::test {

// Builds the input of the form file tests: raw file text from lines, and a form holding every kind
// of object. fillEveryKind() takes an index for each object, creates it, then copies the element
// out, changes the copy and sets it back. Texts, lines and shapes draw on one counter, and a line
// or shape shares its index with a text label that stands for it. The order of the steps fixes the
// indices, so an object added in the middle shifts those after it.
QStringList formHeader()
{
    return {"FORMAT2", "True", "False", "360", "720", "5040", "2880", "5", "2", "0", "0", "1", ""};
}

QByteArray crlf(const QStringList &lines)
{
    // join() puts CR LF only between lines, so the last one gets its own here. An empty list still
    // gives one CR LF.
    return encodeFileText(lines.join("\r\n") + "\r\n");
}

namespace {

// Takes the next index of the set and creates the element there. An index is not given out again
// once its element is destroyed, and that is how the holes in the form are made.
qint16 add(FormDocument &doc, ObjectSet set)
{
    const qint16 index = *doc.allocateIndex(set);
    doc.createElement({set, index});
    return index;
}

// The element must exist already, from add(). The label is taken by value, so the caller's copy
// stays as it was and can serve as the start of another label, as the bar code does for the
// PostNET code.
void addLabel(FormDocument &doc, qint16 index, TextLabel label)
{
    label.Visible = true;
    label.DragMode = DragAutomatic;
    doc.setText(index, label);
    doc.bringToFront({ObjectSet::Textbox, index});
}

// The text label that stands for a line or a shape at the same index. Its tag tells which kind it
// is, and what is not set here keeps the template's value.
TextLabel proxy(const FormDocument &doc, const QString &tag, float left, float top, float width,
                float height)
{
    TextLabel label = doc.Textbox().Template();
    label.Tag = tag;
    label.Left = left;
    label.Top = top;
    label.Width = width;
    label.Height = height;
    return label;
}

} // namespace

void fillEveryKind(FormDocument &doc, const QString &picture)
{
    SheetFormat format;
    format.UnitMillimetres = true;
    // The fractions .5 and .25 are exact in a float, so a difference after writing and reading is
    // a real one and not rounding.
    format.LeftMargin = 360.5f;
    format.TopMargin = 720;
    format.LabelWidth = 5040;
    format.LabelHeight = 2880.25f;
    format.Rows = 5;
    format.Columns = 2;
    format.ColumnGap = 144;
    format.RowGap = 0.5f;
    format.CropMarks = 1;
    doc.setCurrentFormat(format);

    // Created and destroyed at once: index 1 is used up and empty, and the picture gets 2.
    doc.destroyElement({ObjectSet::Graphicsbox, add(doc, ObjectSet::Graphicsbox)});
    const qint16 image = add(doc, ObjectSet::Graphicsbox);
    ImageObject picked = *doc.Graphicsbox().at(image);
    picked.Control.load(picture);
    picked.Control.Property5 = true;
    picked.Control.Property42 = 2;
    picked.Control.Property29 = 100;
    picked.Tag = picture;
    picked.Left = 100;
    picked.Top = 100;
    picked.Width = 600;
    picked.Height = 450;
    picked.DragMode = DragLocked;
    picked.Visible = true;
    doc.setImage(image, picked);

    TextLabel text = doc.Textbox().Template();
    text.Tag = "text";
    // A blank line inside the caption and a letter outside ASCII, both of which the file's
    // line-based 8-bit text has to carry.
    text.Caption = QStringLiteral("Jane Doe\r\n\r\n12 Main St \u00e9");
    text.FontSize = 12;
    text.FontBold = true;
    text.FontItalic = true;
    text.ForeColor = 0x000000FF;
    text.Alignment = 2;
    text.AutoSize = true;
    text.Left = 300;
    text.Top = 100;
    addLabel(doc, add(doc, ObjectSet::Textbox), text);

    const qint16 square = add(doc, ObjectSet::Textbox);
    addLabel(doc, square, proxy(doc, "square", 300, 1000, 1440, 720));
    // The index comes from the label, not from a new allocation, so the rectangle and its label
    // are both number 2.
    doc.createElement({ObjectSet::Shapebox, square});
    ShapeObject rectangle = *doc.Shapebox().at(square);
    rectangle.Shape = 0;
    rectangle.Tag = "square";
    rectangle.Left = 300;
    rectangle.Top = 1000;
    rectangle.Width = 1440;
    rectangle.Height = 720;
    rectangle.FillStyle = 6;
    rectangle.FillColor = 0x00C0C0C0;
    rectangle.BorderWidth = 3;
    rectangle.BorderStyle = 2;
    rectangle.Visible = true;
    doc.setShape(square, rectangle);

    const qint16 removed = add(doc, ObjectSet::Textbox);
    doc.destroyElement({ObjectSet::Textbox, removed});

    const qint16 line = add(doc, ObjectSet::Textbox);
    addLabel(doc, line, proxy(doc, "line", 200, 1800, 1080, 200));
    doc.createElement({ObjectSet::Linebox, line});
    LineObject drawn = *doc.Linebox().at(line);
    // The line runs through the middle of its label, which is 200 high from 1800. Its right end
    // lies 0.75 past the label's edge at 200 + 1080 = 1280, so the two cannot be mistaken for each
    // other.
    drawn.X1 = 200;
    drawn.Y1 = 1900;
    drawn.X2 = 1280.75f;
    drawn.Y2 = 1900;
    drawn.BorderWidth = 4;
    drawn.BorderColor = 0x00008000;
    drawn.Visible = true;
    doc.setLine(line, drawn);

    TextLabel barcode = doc.Textbox().Template();
    barcode.Tag = "barcode";
    barcode.Caption = "*NUMBERING*0001";
    barcode.Width = 2880;
    barcode.Height = 480;
    barcode.BackStyle = 1;
    barcode.BackColor = 0x0000FFFF;
    barcode.LinkItem = "1";
    addLabel(doc, add(doc, ObjectSet::Textbox), barcode);

    TextLabel postnet = barcode;
    postnet.Tag = "postnet";
    postnet.Caption = "Postnet";
    postnet.Height = 240;
    postnet.BackColor = 0x00008000;
    postnet.LinkItem = "2";
    addLabel(doc, add(doc, ObjectSet::Textbox), postnet);

    const qint16 oval = add(doc, ObjectSet::Textbox);
    addLabel(doc, oval, proxy(doc, "circle", 3000, 100, 720, 720));
    doc.createElement({ObjectSet::Shapebox, oval});
    ShapeObject circle = *doc.Shapebox().at(oval);
    circle.Tag = "circle";
    circle.Left = 3000;
    circle.Top = 100;
    circle.Visible = true;
    doc.setShape(oval, circle);

    doc.destroyElement({ObjectSet::Rotextbox, add(doc, ObjectSet::Rotextbox)});
    const qint16 rotated = add(doc, ObjectSet::Rotextbox);
    RotatedTextObject turned = *doc.Rotextbox().at(rotated);
    // The blanks at both ends are part of the text and show whether reading or writing trims it.
    turned.Control.Caption = " Down the side ";
    turned.Control.FontSize = 10.5f;
    turned.Control.FontUnderline = true;
    turned.Control.Angle = 270;
    turned.Control.ForeColor = 0x00FF0000;
    turned.Control.Property8 = 42;
    turned.Left = 4500;
    turned.Top = 100;
    turned.Width = 285;
    turned.Height = 1815;
    turned.Tag = "rotate";
    turned.DragMode = DragAutomatic;
    turned.Visible = true;
    doc.setRotatedText(rotated, turned);
    doc.bringToFront({ObjectSet::Rotextbox, rotated});
    // Has to come last, because it settles the stacking of all objects, and a later bringToFront()
    // would change that order again.
    stackAsOlderFiles(doc);
}

} // namespace vx::test
