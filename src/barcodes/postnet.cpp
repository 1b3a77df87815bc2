// PostNET encoding: digit patterns, the check digit and the bar geometry.
#include "barcodes/postnet.h"

namespace vx {

namespace {

// Five bars per digit, left to right; 1 is a full bar, 0 a half bar.
constexpr const char *DigitPatterns[10] = {"11000", "00011", "00101", "00110", "01001",
                                           "01010", "01100", "10001", "10010", "10100"};

} // namespace

QList<QRectF> postnetBars(const QString &text)
{
    QList<int> digits;
    int sum = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits.append(c.unicode() - u'0');
            sum += digits.last();
        }
    }
    if (digits.size() != 5 && digits.size() != 9 && digits.size() != 11)
        return {};
    digits.append((10 - sum % 10) % 10);

    QList<QRectF> bars;
    bars.reserve(2 + 5 * digits.size());
    qreal x = 0;
    auto addBar = [&](bool full) {
        const qreal height = full ? Postnet::FullBarHeight : Postnet::HalfBarHeight;
        bars.append(QRectF(x, Postnet::Baseline - height, Postnet::BarWidth, height));
        x += Postnet::BarPitch;
    };
    addBar(true);
    for (int digit : digits)
        for (const char *p = DigitPatterns[digit]; *p; ++p)
            addBar(*p == '1');
    addBar(true);
    return bars;
}

} // namespace vx
