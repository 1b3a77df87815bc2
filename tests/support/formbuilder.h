// Building small layouts for tests: one call per object, returning its index. They set the
// form up, so their changes are no command's named steps. Lines and
// shapes come as the file reader leaves them: a proxy and its drawn part at one index.
#pragma once

#include "format/sheetformat.h"
#include "format/standardformats.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "support/testrunner.h"

namespace vx::test {

// Small Labels: 3 columns of 10 labels, 3780 x 1440 twips.
inline SheetFormat smallLabels()
{
    SheetFormat f;
    standardFormatNamed(u"&Small Labels")->applyTo(f);
    return f;
}

inline qint16 addText(FormDocument &doc, const QString &caption, float left, float top,
                      const QString &tag = QStringLiteral("text"))
{
    const SettingUp settingUp;
    const qint16 i = *doc.allocateIndex(ObjectSet::Textbox);
    doc.createElement({ObjectSet::Textbox, i});
    TextLabel t = *doc.Textbox().at(i);
    t.Caption = caption;
    t.Left = left;
    t.Top = top;
    t.Width = 1440;
    t.Height = 300;
    t.Tag = tag;
    t.ForeColor = 0; // black
    t.Visible = true;
    if (tag == QLatin1String("barcode"))
        t.LinkItem = QStringLiteral("1");
    else if (tag == QLatin1String("postnet"))
        t.LinkItem = QStringLiteral("2");
    doc.setText(i, t);
    return i;
}

// A rectangle ("square") or oval ("circle"): the drawn part and its proxy label.
inline qint16 addShape(FormDocument &doc, const QString &tag, float left, float top, float width,
                       float height)
{
    const SettingUp settingUp;
    const qint16 i = *doc.allocateIndex(ObjectSet::Shapebox);
    doc.createElement({ObjectSet::Shapebox, i});
    ShapeObject s = *doc.Shapebox().at(i);
    s.Shape = tag == QLatin1String("square") ? 0 : 2;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    s.FillStyle = 1;
    s.BorderStyle = 1;
    s.BorderWidth = 1;
    s.BorderColor = 0;
    s.Tag = tag;
    s.Visible = true;
    doc.setShape(i, s);
    doc.createElement({ObjectSet::Textbox, i});
    TextLabel proxy = *doc.Textbox().at(i);
    proxy.Left = left;
    proxy.Top = top;
    proxy.Width = width;
    proxy.Height = height;
    proxy.Tag = tag;
    proxy.DragMode = DragAutomatic;
    proxy.Visible = true;
    doc.setText(i, proxy);
    return i;
}

inline qint16 addLine(FormDocument &doc, float x1, float y1, float x2, float y2,
                      qint16 borderWidth = 1)
{
    const SettingUp settingUp;
    const qint16 i = *doc.allocateIndex(ObjectSet::Linebox);
    doc.createElement({ObjectSet::Linebox, i});
    LineObject l = *doc.Linebox().at(i);
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.BorderWidth = borderWidth;
    l.BorderColor = 0;
    l.Visible = true;
    doc.setLine(i, l);
    doc.createElement({ObjectSet::Textbox, i});
    TextLabel proxy = *doc.Textbox().at(i);
    proxy.Tag = QStringLiteral("line");
    proxy.DragMode = DragAutomatic;
    proxy.Visible = true;
    doc.setText(i, proxy);
    FitLineProxy(doc, i);
    return i;
}

inline qint16 addRotated(FormDocument &doc, const QString &caption, float left, float top,
                         qint32 angle = 0)
{
    const SettingUp settingUp;
    const qint16 i = *doc.allocateIndex(ObjectSet::Rotextbox);
    doc.createElement({ObjectSet::Rotextbox, i});
    RotatedTextObject r = *doc.Rotextbox().at(i);
    r.Control.Caption = caption;
    r.Control.Angle = angle;
    r.Control.ForeColor = 0;
    r.Left = left;
    r.Top = top;
    const QSizeF size = r.Control.captionSize();
    r.Width = float(size.width());
    r.Height = float(size.height());
    r.Tag = QStringLiteral("rotate");
    r.Visible = true;
    doc.setRotatedText(i, r);
    return i;
}

inline qint16 addImage(FormDocument &doc, const QString &fileName, float left, float top,
                       float width, float height)
{
    const SettingUp settingUp;
    const qint16 i = *doc.allocateIndex(ObjectSet::Graphicsbox);
    doc.createElement({ObjectSet::Graphicsbox, i});
    ImageObject g = *doc.Graphicsbox().at(i);
    g.Control.load(fileName);
    g.Tag = fileName;
    g.Left = left;
    g.Top = top;
    g.Width = width;
    g.Height = height;
    g.DragMode = DragAutomatic;
    g.Visible = true;
    doc.setImage(i, g);
    return i;
}

// Stacks the form as a file of the older, grouped layout reads: shapes, lines, texts and
// rotated texts, then the pictures in front, each kind in rising index order.
inline void stackAsOlderFiles(FormDocument &doc)
{
    const SettingUp settingUp;
    for (const ObjectSet set : {ObjectSet::Shapebox, ObjectSet::Linebox, ObjectSet::Textbox,
                                ObjectSet::Rotextbox, ObjectSet::Graphicsbox})
        doc.visitSet(set, [&](const auto &elements) {
            elements.forEach(doc.counter(set),
                             [&](qint16 i, const auto &) { doc.bringToFront({set, i}); });
        });
}

} // namespace vx::test
