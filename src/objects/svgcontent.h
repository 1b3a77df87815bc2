// Vector pictures draw only what their own file holds.
#pragma once

#include <QByteArray>
#include <optional>

namespace vx {

// The picture with every <image> that names another file taken out (embedded data: pictures
// stay); the bytes as they are when there is none. A compressed picture is inflated first.
// Nothing when the bytes cannot be inflated or inflate past maxBytes.
std::optional<QByteArray> selfContainedSvg(const QByteArray &bytes, qint64 maxBytes);

} // namespace vx
