// A Form Editor for tests that drive the real window.
#include "support/editorfixture.h"

#include "common/textfile.h"

#include <QDir>

namespace vx::test {

EditorFixture::EditorFixture(bool usMeasurement, const QByteArray &defaultFmt, bool shown)
{
    // Empty bytes write nothing, so the folder then has no DEFAULT.fmt.
    if (!defaultFmt.isEmpty())
        if (!writeFileBytes(folder.filePath(QStringLiteral("DEFAULT.fmt")), defaultFmt))
            qFatal("cannot write DEFAULT.fmt");
    AppSettings settings;
    // QTemporaryDir gives its path without a trailing separator, so one is added here.
    settings.AppFolder = QDir::toNativeSeparators(folder.path()) + QDir::separator();
    settings.RecentProductsFile = folder.filePath(QStringLiteral("recent.products"));
    // The editor gets pointers to the fixture's own document and prompts; both are declared before
    // it and so outlive it.
    editor = std::make_unique<FormEditor>(&document, settings, &prompts,
                                          ScreenEnvironment{QSize(1280, 1024), 96, usMeasurement});
    if (shown) {
        editor->show();
        editor->activate();
    }
}

} // namespace vx::test
