// The bar code kinds a text object can print, by the tag that names them: what each accepts,
// which controls apply to it, and its bars and modules for a text and a box. Every choice
// made by tag is made here.
#pragma once

#include "barcodes/symboldrawing.h"

#include <QLatin1String>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <optional>

namespace vx {

enum class SymbolId {
    Code39,
    PostNet,
    QrCode,
    DataMatrix,
    Code128,
    Gs1_128,
    Ean13,
    Ean8,
    UpcA,
    Pdf417,
    IntelligentMail,
};

// How a merged record's data is checked before it prints: by the code's own encoder, or
// by the rules the first two codes always had (their encoders print what they can).
enum class DataRule {
    Encoder,          // the encoder's refusal, with its reason
    Code39Characters, // characters Code 39 has no bars for; small letters print as capitals
    PostNetDigits,    // 5, 9 or 11 digits
};

struct Symbology
{
    SymbolId id;
    QLatin1String tag;  // the tag's kind: "qrcode"
    QLatin1String name; // in messages: "QR Code"
    QLatin1String menu; // the Objects menu entry: "&QR Code"
    bool numbering;     // the Numbering button applies
    bool fixedBox;      // the box keeps its start size: Code 39 and PostNET
    bool square;        // a 2D code: the box stays square
    bool readableLine;  // offers a human-readable line under the bars
    QLatin1String startCaption; // data a new object starts with
    float startWidth;
    float startHeight;
    // The error-correction levels an option chooses from, lowest first ("LMQH"); empty for
    // a code whose level is not chosen.
    QLatin1String correctionLevels = {};
    bool gs1Mode = false;     // ":gs1" reads the data as GS1 element strings
    bool contactCard = false; // the data may be a contact card (vCard)
    DataRule dataRule = DataRule::Encoder;

    bool choosesCorrection() const { return !correctionLevels.isEmpty(); }
};

// The options a tag gives after its colon.
struct SymbolOptions
{
    char errorCorrection = 'M'; // QR Code: L, M, Q or H
    bool readableLine = false;  // ":text"
    bool gs1 = false;           // Data Matrix: ":gs1"

    bool operator==(const SymbolOptions &) const = default;
};

// A tag read: its kind and options.
struct SymbolTag
{
    const Symbology *kind = nullptr;
    SymbolOptions options;

    // The tag written back: the kind, then its options that differ from none.
    QString text() const;
};

// What encoding needs beyond text and box.
struct SymbolContext
{
    int barcodeSize = 100; // Code 39's start-up size setting
};

// Every kind, Code 39 and PostNET first, then the kinds of the "Other Codes" menu.
const QList<Symbology> &symbologies();
// The kinds of the "Other Codes" menu, in its order.
QList<const Symbology *> otherCodes();

// The kind and options a tag names, or nothing for any other tag, an unknown option or an
// option given twice: such an object is a plain text and keeps its tag.
std::optional<SymbolTag> readSymbolTag(QStringView tag);

// Why the code cannot encode text, in words; empty when it can. Given the box, also whether
// the symbol fits it with modules a printer can print.
QString validateSymbol(const SymbolTag &tag, const QString &text, QSizeF box = {});

// The bars and modules of text fitted into a box of the given size, quiet zones inside it;
// 2D modules stay square and the symbol is centred. Code 39 and PostNET keep their own
// fixed sizes. Data the code cannot encode, or whose modules would come out narrower than a
// 300 dpi printer's dot in the box, gives no bars and the reason.
SymbolDrawing encodeSymbol(const SymbolTag &tag, const QString &text, QSizeF box,
                           const SymbolContext &context = {});

} // namespace vx
