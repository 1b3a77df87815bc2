// Where each kind of file dialog starts: the folder a file of that kind was last chosen
// in, kept in the settings' FoldersFile between runs (for the run only without one), else
// the settings' dialog folder.
#pragma once

#include "common/appsettings.h"

#include <QString>

namespace vx {

enum class FileKind { Form, Picture, Import, Pdf };

class DialogFolders
{
public:
    explicit DialogFolders(const AppSettings &settings);

    // The folder the dialog for the kind starts in; a remembered folder that is gone is
    // passed over.
    QString start(FileKind kind) const;
    // The file last chosen for the kind, empty when none was or its folder is gone.
    QString lastFile(FileKind kind) const;
    // Notes the file chosen: its folder is where the next dialog of the kind starts.
    void remember(FileKind kind, const QString &chosenFile) const;

private:
    QString m_store;
    QString m_fallback;
};

} // namespace vx
