// Contact cards for QR codes: a vCard 3.0 caption from its parts, and the parts read back.
#pragma once

#include "common/contactparts.h"

#include <QString>
#include <optional>

namespace vx {

// The caption, its lines ended by CR LF; it opens with the import marker when any part
// holds a field reference, so each label encodes its own record's card.
QString contactCaption(const ContactParts &parts);

// The parts of a caption made by contactCaption, for editing it again; nothing when the
// caption holds no vCard.
std::optional<ContactParts> contactParts(const QString &caption);

} // namespace vx
