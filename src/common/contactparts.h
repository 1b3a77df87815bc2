// The parts of a contact card, as the contact dialog edits them and a QR code's vCard
// caption holds them.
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

} // namespace vx
