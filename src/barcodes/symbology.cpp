// The bar code registry: tags, rules and encoders of every kind.
#include "barcodes/symbology.h"

#include "barcodes/code39.h"
#include "barcodes/postnet.h"
#include "barcodes/zintencoder.h"
#include "common/textcodec.h"
#include "common/units.h"

#include <zint.h>

namespace vx {

namespace {

using L = QLatin1String;

// Built once, on the first call, and never changed afterwards, which matters because
// SymbolTag::kind and the list from otherCodes() point straight into it. The order counts too: the
// menu list keeps it. Entries that stop early take the defaults of Symbology: no correction
// levels, no GS1 mode, no contact card, and checking by the encoder.
const QList<Symbology> &registry()
{
    // Start sizes in twips: 1D codes a little over two inches wide, 2D codes an inch square.
    static const QList<Symbology> all = {
        {SymbolId::Code39, L("barcode"), L("Code 39"), L("&Bar Code"), true, true, false, false,
         L("Barcode"), 2880, 480, {}, false, false, DataRule::Code39Characters},
        {SymbolId::PostNet, L("postnet"), L("PostNET"), L("&PostNET Code"), false, true, false,
         false, L("Postnet"), 2880, 240, {}, false, false, DataRule::PostNetDigits},
        {SymbolId::QrCode, L("qrcode"), L("QR Code"), L("&QR Code"), true, false, true, false,
         L("https://example.com"), 1440, 1440, /*correctionLevels*/ L("LMQH"), /*gs1Mode*/ false,
         /*contactCard*/ true},
        {SymbolId::DataMatrix, L("datamatrix"), L("Data Matrix"), L("&Data Matrix"), true, false,
         true, false, L("DATA MATRIX"), 1080, 1080, /*correctionLevels*/ {}, /*gs1Mode*/ true},
        {SymbolId::Code128, L("code128"), L("Code 128"), L("Code &128"), true, false, false, true,
         L("CODE 128"), 2880, 720},
        {SymbolId::Gs1_128, L("gs1-128"), L("GS1-128"), L("&GS1-128"), true, false, false, true,
         L("(01)09501101530003(17)260101"), 4320, 900},
        {SymbolId::Ean13, L("ean13"), L("EAN-13"), L("EAN-1&3"), true, false, false, true,
         L("501234567890"), 2160, 1200},
        {SymbolId::Ean8, L("ean8"), L("EAN-8"), L("EAN-&8"), true, false, false, true, L("9638507"),
         1560, 1000},
        {SymbolId::UpcA, L("upca"), L("UPC-A"), L("&UPC-A"), true, false, false, true,
         L("01234567890"), 2160, 1200},
        {SymbolId::Pdf417, L("pdf417"), L("PDF417"), L("&PDF417"), true, false, false, false,
         L("PDF417"), 2880, 720},
        {SymbolId::IntelligentMail, L("imb"), L("Intelligent Mail"), L("&Intelligent Mail"), false,
         false, false, false, L("01234567094987654321-01234567891"), 4320, 240},
    };
    return all;
}

// Accepts only the ASCII digits, not those of other scripts that QChar::isDigit would let through,
// so the later toLatin1() loses nothing. Empty text is refused explicitly, since all_of is true
// for an empty range.
bool allDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The data libzint is given, and a reason when its form is wrong before any encoding.
struct Prepared
{
    QByteArray data;
    QString error;
};

// Checks the form of the data per kind and turns it into bytes. Exactly one of data and error is
// filled, so callers test error first. Both zintDrawing and validateSymbol come through here,
// which keeps their refusals the same.
Prepared prepare(const SymbolTag &tag, const QString &text)
{
    const SymbolId id = tag.kind->id;
    // Blanks around the digits are dropped, but one between them is refused. Empty text fails as
    // "digits only" before its length is looked at.
    const auto digitsOnly = [&](std::initializer_list<int> lengths, const char *what) -> Prepared {
        const QString t = text.trimmed();
        if (!allDigits(t))
            return {{}, QStringLiteral("%1 takes digits only").arg(tag.kind->name)};
        if (std::find(lengths.begin(), lengths.end(), int(t.size())) == lengths.end())
            return {{},
                    QStringLiteral("%1 takes %2, not %3").arg(tag.kind->name, what).arg(t.size())};
        return {t.toLatin1(), {}};
    };
    switch (id) {
    case SymbolId::Ean13:
        return digitsOnly({12, 13}, "12 digits (13 with its check digit)");
    case SymbolId::Ean8:
        return digitsOnly({7, 8}, "7 digits (8 with its check digit)");
    case SymbolId::UpcA:
        return digitsOnly({11, 12}, "11 digits (12 with its check digit)");
    case SymbolId::IntelligentMail: {
        // The tracking code and the routing code, with or without a dash or blanks between.
        QString digits;
        for (QChar c : text) {
            if (c >= u'0' && c <= u'9')
                digits += c;
            else if (c != u'-' && c != u' ')
                return {{}, QStringLiteral("Intelligent Mail takes digits only")};
        }
        // Negative when there are fewer than 20 digits, which the test below refuses as well; the
        // look at the second digit further down therefore has at least 20 digits to work on. For
        // the registry's start caption there are 31 digits, so routing is 11.
        const qsizetype routing = digits.size() - 20;
        if (routing != 0 && routing != 5 && routing != 9 && routing != 11)
            return {{}, QStringLiteral("Intelligent Mail takes a 20-digit tracking code and a "
                                       "routing code of 0, 5, 9 or 11 digits, not %1 digits in all")
                            .arg(digits.size())};
        if (digits.at(1) > u'4')
            return {{}, QStringLiteral("The second digit of an Intelligent Mail tracking code "
                                       "is 0 to 4")};
        // The dash is put after the 20th digit wherever the text had its dashes or blanks, and
        // left out when there is no routing code.
        QByteArray data = digits.left(20).toLatin1();
        if (routing > 0)
            data += '-' + digits.mid(20).toLatin1();
        return {data, {}};
    }
    default:
        break;
    }
    // Only the kinds without a digit rule of their own get here. Text made of blanks alone is not
    // empty and goes on to the encoder.
    if (text.isEmpty())
        return {{}, QStringLiteral("There is no data to encode")};
    return {text.toUtf8(), {}};
}

// Translates kind and options into libzint's terms. It expects data that prepare() accepted, as
// the EAN choice below relies on the lengths allowed there.
ZintSettings settingsFor(const SymbolTag &tag, const QByteArray &data)
{
    ZintSettings s;
    // Code 128 converts to Latin-1, its own character set. The 2D codes take the UTF-8
    // bytes, marked as UTF-8 when they are more than ASCII: without the mark, readers guess
    // the character set and some guess wrong.
    s.inputMode = UNICODE_MODE;
    const bool ascii = std::all_of(data.cbegin(), data.cend(), [](char c) { return c >= 0; });
    // The option counts only for kinds that offer a readable line; for the others it is ignored.
    s.humanReadable = tag.kind->readableLine && tag.options.readableLine;
    switch (tag.kind->id) {
    case SymbolId::QrCode:
        s.symbology = BARCODE_QRCODE;
        s.inputMode = DATA_MODE;
        s.eci = ascii ? 0 : 26;
        // The position in the string gives libzint's level number: L is 1, M is 2, Q is 3 and H is
        // 4. A letter outside the four would give 0.
        s.option1 = QByteArrayView("LMQH").indexOf(tag.options.errorCorrection) + 1;
        break;
    case SymbolId::DataMatrix:
        s.symbology = BARCODE_DATAMATRIX;
        // Limits the automatic size choice to square symbols; Data Matrix also has rectangular
        // ones, which would not suit a box that stays square.
        s.option3 = DM_SQUARE;
        s.inputMode = DATA_MODE;
        s.eci = ascii ? 0 : 26;
        // Replaces the DATA_MODE set just above, so this test has to come after it. The
        // application identifiers are then read in round brackets, as in "(01)09501101530003".
        if (tag.options.gs1)
            s.inputMode = GS1_MODE | GS1PARENS_MODE;
        break;
    case SymbolId::Code128:
        s.symbology = BARCODE_CODE128;
        break;
    case SymbolId::Gs1_128:
        s.symbology = BARCODE_GS1_128;
        s.inputMode = GS1_MODE | GS1PARENS_MODE;
        break;
    case SymbolId::Ean13:
    case SymbolId::Ean8:
        // With its check digit the data goes to the variant that checks it; without, the
        // digit is added.
        s.symbology = data.size() == 13 || data.size() == 8 ? BARCODE_EANX_CHK : BARCODE_EANX;
        s.inputMode = DATA_MODE;
        break;
    case SymbolId::UpcA:
        s.symbology = BARCODE_UPCA;
        s.inputMode = DATA_MODE;
        break;
    case SymbolId::Pdf417:
        s.symbology = BARCODE_PDF417;
        s.inputMode = DATA_MODE;
        s.eci = ascii ? 0 : 26;
        break;
    case SymbolId::IntelligentMail:
        s.symbology = BARCODE_USPS_IMAIL;
        s.inputMode = DATA_MODE;
        break;
    // Not reached: encodeSymbol and validateSymbol handle these two kinds before any settings are
    // made. They are listed so that the switch names every kind.
    case SymbolId::Code39:
    case SymbolId::PostNet:
        break;
    }
    return s;
}

// Linear codes whose bars grow with the box's height; the others keep their proportions.
bool barsStretch(SymbolId id)
{
    return id == SymbolId::Code128 || id == SymbolId::Gs1_128 || id == SymbolId::Ean13 ||
           id == SymbolId::Ean8 || id == SymbolId::UpcA;
}

// The narrowest module a printer still prints: one dot at 300 dots per inch.
constexpr qreal SmallestModule = twipsPerDot(300);

// Takes the module width in twips and reports it in millimetres. The limit of 4.8 twips comes out
// as 0.085 mm.
QString tooSmall(qreal module)
{
    return QStringLiteral("The data is too long for the box: its modules would be %1 mm wide, "
                          "below the %2 mm a printer prints; make the box larger or the data "
                          "shorter")
        .arg(module * MillimetresPerInch / TwipsPerInch, 0, 'f', 3)
        .arg(SmallestModule * MillimetresPerInch / TwipsPerInch, 0, 'f', 3);
}

// Scales a drawing about its top-left corner and then moves it to at. Text takes the smaller of
// the two scales, so its letters keep their shape and do not outgrow the shorter direction. The
// result carries no error, so pass only drawings that encoded.
SymbolDrawing placed(const SymbolDrawing &from, qreal sx, qreal sy, QPointF at)
{
    SymbolDrawing d;
    d.bars.reserve(from.bars.size());
    for (const QRectF &r : from.bars)
        d.bars.append(QRectF(at.x() + r.x() * sx, at.y() + r.y() * sy, r.width() * sx,
                             r.height() * sy));
    for (const SymbolText &t : from.texts)
        d.texts.append({QPointF(at.x() + t.baseline.x() * sx, at.y() + t.baseline.y() * sy),
                        t.height * std::min(sx, sy), t.align, t.text});
    return d;
}

// Encodes first at the encoder's own size, then fits the result to the box. Stretching codes may
// be encoded a second time with a new bar height; everything else is scaled evenly and centred.
SymbolDrawing zintDrawing(const SymbolTag &tag, const QString &text, QSizeF box)
{
    const Prepared p = prepare(tag, text);
    if (!p.error.isEmpty())
        return {{}, {}, p.error};
    ZintSettings settings = settingsFor(tag, p.data);
    ZintSymbol z = zintEncode(settings, p.data);
    if (!z.drawing.ok())
        return z.drawing;
    // Guards the divisions below. The result has no bars but no error either, so ok() is still
    // true for it.
    if (z.size.isEmpty() || box.isEmpty())
        return {};
    const SymbolId id = tag.kind->id;
    if (barsStretch(id)) {
        const qreal sx = box.width() / z.size.width();
        if (sx * z.module < SmallestModule)
            return {{}, {}, tooSmall(sx * z.module)};
        // With no text to distort, width and height are scaled independently and the symbol fills
        // the box exactly.
        if (z.drawing.texts.isEmpty())
            return placed(z.drawing, sx, box.height() / z.size.height(), {});
        // With a readable line, the bars take the height the text leaves at the width's scale.
        const qreal spare = box.height() / sx - z.size.height();
        // The spare height is in the symbol's units and the setting in modules. Say the box is
        // 2880 by 720 and the symbol 1440 by 300 with a module of 10: sx is 2, the box is 360 high
        // in symbol units, 60 are spare, and the bars grow by 6 modules. In a low box spare is
        // negative and the bars shrink.
        settings.height = float(z.barHeight + spare / z.module);
        // Below one module, or when the second encoding fails, the first symbol stays and is
        // shrunk evenly to fit.
        if (settings.height >= 1) {
            const ZintSymbol taller = zintEncode(settings, p.data);
            if (taller.drawing.ok() && !taller.size.isEmpty())
                z = taller;
        }
    }
    // The smaller scale fits both ways. The module is checked again because the height may now be
    // what limits the scale, making modules narrower than the width alone allowed.
    const qreal s = std::min(box.width() / z.size.width(), box.height() / z.size.height());
    if (s * z.module < SmallestModule)
        return {{}, {}, tooSmall(s * z.module)};
    // Half the space left over goes on each side. A symbol of 200 by 100 in a box of 2880 by 720
    // gets a scale of 7.2, is 1440 wide and starts at x 720, y 0.
    const QPointF at((box.width() - z.size.width() * s) / 2,
                     (box.height() - z.size.height() * s) / 2);
    return placed(z.drawing, s, s, at);
}

} // namespace

// Needs a kind that is set. The correction level is written even when it is the default, so
// "qrcode" comes back as "qrcode:M". Options the kind does not offer are dropped, so readSymbolTag
// can read the result.
QString SymbolTag::text() const
{
    QStringList parts;
    if (kind->choosesCorrection())
        parts.append(QString(QLatin1Char(options.errorCorrection)));
    if (kind->gs1Mode && options.gs1)
        parts.append(QStringLiteral("gs1"));
    if (kind->readableLine && options.readableLine)
        parts.append(QStringLiteral("text"));
    QString t = kind->tag;
    if (!parts.isEmpty())
        t += u':' + parts.join(u',');
    return t;
}

const QList<Symbology> &symbologies()
{
    return registry();
}

// The pointers lead into the registry and stay valid for the whole run; the caller owns only the
// list.
QList<const Symbology *> otherCodes()
{
    QList<const Symbology *> list;
    for (const Symbology &s : registry())
        if (!s.fixedBox)
            list.append(&s);
    return list;
}

// Kind and options must match exactly, including case: "qrcode:H" is read, "qrcode:h" is not.
std::optional<SymbolTag> readSymbolTag(QStringView tag)
{
    const qsizetype colon = tag.indexOf(u':');
    const QStringView kindName = colon < 0 ? tag : tag.left(colon);
    const auto found = std::find_if(registry().cbegin(), registry().cend(),
                                    [&](const Symbology &s) { return kindName == s.tag; });
    if (found == registry().cend())
        return std::nullopt;
    SymbolTag read{&*found, {}};
    if (colon < 0)
        return read;
    if (found->fixedBox)
        return std::nullopt; // Code 39 and PostNET take no options
    // Remembers that a level was given. The option itself cannot show it, as its default M looks
    // the same as an M in the tag.
    bool level = false;
    // A colon with nothing after it yields one empty option, which matches no branch, so "qrcode:"
    // is refused.
    for (const QStringView option : tag.mid(colon + 1).split(u',')) {
        if (option.size() == 1 && found->correctionLevels.contains(option.at(0)) && !level) {
            read.options.errorCorrection = char(option.at(0).unicode());
            level = true;
        } else if (found->gs1Mode && option == u"gs1" && !read.options.gs1) {
            read.options.gs1 = true;
        } else if (found->readableLine && option == u"text" && !read.options.readableLine) {
            read.options.readableLine = true;
        } else {
            return std::nullopt;
        }
    }
    return read;
}

QString validateSymbol(const SymbolTag &tag, const QString &text, QSizeF box)
{
    switch (tag.kind->id) {
    case SymbolId::Code39: {
        // Which characters have a pattern does not depend on the size.
        static const Code39Table table(100);
        QString bad;
        // The test against 100 must come first, as it keeps the index inside the table. Each
        // offending character is named once, in its capital form if it has one.
        for (QChar c : upperCaseWindows1252(text))
            if ((c.unicode() >= 100 || table.patterns[c.unicode()].isEmpty()) && !bad.contains(c))
                bad += c;
        return bad.isEmpty() ? QString()
                             : QStringLiteral("Code 39 cannot encode \"%1\"").arg(bad);
    }
    case SymbolId::PostNet: {
        const auto digits = std::count_if(text.cbegin(), text.cend(),
                                          [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits == 5 || digits == 9 || digits == 11
                   ? QString()
                   : QStringLiteral("PostNET takes 5, 9 or 11 digits");
    }
    default: {
        // With a box, the whole fitting runs and its error is passed on, including modules that
        // are too narrow. Without one, only the form of the data and the encoder's verdict count.
        if (!box.isEmpty())
            return encodeSymbol(tag, text, box).error;
        const Prepared p = prepare(tag, text);
        if (!p.error.isEmpty())
            return p.error;
        return zintEncode(settingsFor(tag, p.data), p.data, false).drawing.error;
    }
    }
}

// For Code 39 and PostNET the box is ignored and error stays empty even when characters are
// skipped or nothing is drawn; validateSymbol is what reports those. The Code 39 size counts only
// on the run's first call, as forRun keeps its first table.
SymbolDrawing encodeSymbol(const SymbolTag &tag, const QString &text, QSizeF box,
                           const SymbolContext &context)
{
    switch (tag.kind->id) {
    case SymbolId::Code39:
        return {code39Bars(upperCaseWindows1252(text), Code39Table::forRun(context.barcodeSize))
                    .bars,
                {},
                {}};
    case SymbolId::PostNet:
        return {postnetBars(text), {}, {}};
    default:
        return zintDrawing(tag, text, box);
    }
}

} // namespace vx
