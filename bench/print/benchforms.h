// The benchmark's layouts and records: Small Labels with import text, a Code 39 serial, a
// PostNET code and a rectangle on every label, and a text import file of many records; the
// same labels with only what the shared floor program draws; and Small Labels with one bar
// code of a given kind from a CSV field.
#pragma once

#include "format/standardformats.h"
#include "formfile/formfilewriter.h"
#include "objects/formdocument.h"

#include <QFile>

namespace vx::bench {

inline SheetFormat smallLabels()
{
    SheetFormat f;
    standardFormatNamed(u"&Small Labels")->applyTo(f);
    f.CropMarks = 1;
    return f;
}

inline void addText(FormDocument &doc, const QString &caption, float left, float top,
                    const QString &tag)
{
    const qint16 i = *doc.allocateIndex(ObjectSet::Textbox);
    doc.createElement({ObjectSet::Textbox, i});
    TextLabel t = *doc.Textbox().at(i);
    t.Caption = caption;
    t.Left = left;
    t.Top = top;
    t.Width = 1800;
    t.Height = 600;
    t.Tag = tag;
    t.LinkItem = tag == u"barcode" ? QStringLiteral("1")
        : tag == u"postnet"        ? QStringLiteral("2")
                                   : QString();
    t.Visible = true;
    doc.setText(i, t);
}

// The labels' rectangle round three import text lines.
inline void addAddress(FormDocument &doc)
{
    const qint16 i = *doc.allocateIndex(ObjectSet::Shapebox);
    doc.createElement({ObjectSet::Shapebox, i});
    ShapeObject box = *doc.Shapebox().at(i);
    box.Shape = 0;
    box.Left = 60;
    box.Top = 60;
    box.Width = 3660;
    box.Height = 1320;
    box.Tag = QStringLiteral("square");
    doc.setShape(i, box);
    doc.createElement({ObjectSet::Textbox, i});
    TextLabel proxy = *doc.Textbox().at(i);
    proxy.Tag = QStringLiteral("square");
    doc.setText(i, proxy);

    addText(doc, QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), 180, 120, QStringLiteral("text"));
}

// Each label: three import text lines, a Code 39 serial, a PostNET code from a field,
// a rectangle; crop marks on.
inline bool writeForm(const QString &path)
{
    FormDocument doc;
    doc.setCurrentFormat(smallLabels());
    addAddress(doc);
    addText(doc, QStringLiteral("*NUMBERING* 100001"), 1700, 700, QStringLiteral("barcode"));
    addText(doc, QStringLiteral("*Import*[4]"), 180, 1180, QStringLiteral("postnet"));
    return WriteFormFile(doc, path).ok();
}

// Each label what the shared floor program draws and nothing more: a box, three import
// text lines and a Code 39 of a seven-digit serial (nine characters with its stars, 45 bars);
// no PostNET, no crop marks.
inline bool writeFloorForm(const QString &path)
{
    FormDocument doc;
    SheetFormat format = smallLabels();
    format.CropMarks = 0;
    doc.setCurrentFormat(format);
    addAddress(doc);
    addText(doc, QStringLiteral("*NUMBERING* 1000001"), 1700, 700, QStringLiteral("barcode"));
    return WriteFormFile(doc, path).ok();
}

// Each label one bar code of the kind the tag names, from the field "Code" of a CSV file.
inline bool writeCodeForm(const QString &path, const QString &tag)
{
    FormDocument doc;
    doc.setCurrentFormat(smallLabels());
    addText(doc, QStringLiteral("*Import*[Code]"), 180, 100, tag);
    const qint16 i = doc.TextCount();
    TextLabel code = *doc.Textbox().at(i);
    code.Width = 1240;
    code.Height = 1240;
    doc.setText(i, code);
    return WriteFormFile(doc, path).ok();
}

inline bool writeImportFile(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (int n = 1; n <= records; ++n) {
        bytes += "\"Customer " + QByteArray::number(n) + "\",\"" + QByteArray::number(n % 900 + 1)
            + " Market Street\",\"Springfield, IL\",\"" + QByteArray::number(62701 + n % 97)
            + "-" + QByteArray::number(1000 + n % 8999) + "\"\r\n";
        if (bytes.size() > (1 << 20)) {
            file.write(bytes);
            bytes.clear();
        }
    }
    file.write(bytes);
    return true;
}

} // namespace vx::bench
