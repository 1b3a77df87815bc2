// A Form Editor on a known 1280 x 1024 screen at 96 dpi, with its own program folder and
// scripted prompts, for tests that drive the real window.
#pragma once

#include "app/formeditor.h"
#include "objects/formdocument.h"
#include "support/scriptedprompts.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

namespace vx::test {

struct EditorFixture
{
    QTemporaryDir folder; // the program's folder: AppFolder
    ScriptedPrompts prompts;
    FormDocument document;
    std::unique_ptr<FormEditor> editor;

    // defaultFmt, when given, is written as DEFAULT.fmt before the window loads. A shown
    // window is also activated, as the frame does when it opens it.
    explicit EditorFixture(bool usMeasurement = true, const QByteArray &defaultFmt = {},
                           bool shown = true);
    QString path(const QString &name) const { return folder.filePath(name); }
    // A part of the window by its object name, as the user sees it there.
    template <typename T> T *child(const QString &name) const
    {
        T *found = editor->findChild<T *>(name);
        if (!found)
            qFatal("no %s in the window", qPrintable(name));
        return found;
    }
};

} // namespace vx::test
