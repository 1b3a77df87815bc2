// Forms and raw form file text shared by the form file tests.
#pragma once

#include "objects/formdocument.h"
#include "support/filebytes.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace vx::test {

// The header of a form file as the tests write it by hand.
QStringList formHeader();

// Lines joined with CR LF, each ended by one, in the 8-bit encoding.
QByteArray crlf(const QStringList &lines);

// A form holding every kind of object, with holes in every counted set: images 1 (hole)
// and 2, texts 1, a rectangle 2, 3 (hole), a line 4, a bar code 5, a PostNET code 6, an
// oval 7, rotated texts 1 (hole) and 2. The image shows the picture file given. It is
// stacked as an older file reads, so it is written in the grouped layout.
void fillEveryKind(FormDocument &doc, const QString &picture);

} // namespace vx::test
