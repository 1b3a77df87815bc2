// Reading painted symbols back with real decoders (zbarimg, dmtxread), as a scanner would.
#pragma once

#include <QImage>
#include <QStringList>

namespace vx::test {

// The decoder's program, or an empty string when the machine has none.
QString decoderProgram(const QString &name);

// The texts zbarimg reads in the images (one file each), in the order it reports them,
// without the symbology prefix. Texts of several lines keep their line ends.
QStringList zbarTexts(const QStringList &pngFiles);
// The texts dmtxread reads in the images, at most count in each.
QStringList dmtxTexts(const QStringList &pngFiles, int count);

} // namespace vx::test
