// Contact cards for QR codes: a vCard 3.0 caption from its parts, and the parts read back.
#pragma once

#include <QString>

namespace vx {

// Each part is literal text or holds import field references such as "[Name]"; a part left
// empty gives no line.
struct ContactParts
{
    QString firstName;
    QString lastName;
    QString organisation;
    QString title;
    QString workPhone;
    QString mobilePhone;
    QString email;
    QString web;
    QString street;
    QString city;
    QString region;
    QString postcode;
    QString country;

    bool operator==(const ContactParts &) const = default;
};

// The caption, its lines ended by CR LF; it opens with the import marker when any part
// holds a field reference, so each label encodes its own record's card.
QString contactCaption(const ContactParts &parts);

// The parts of a caption made by contactCaption, for editing it again; nothing when the
// caption holds no vCard.
std::optional<ContactParts> contactParts(const QString &caption);

} // namespace vx
