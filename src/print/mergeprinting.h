// The Merge File Editor's File > Print: the grid's fields on the printer after its dialog,
// or in a PDF file on a machine without printers.
#pragma once

#include "common/appsettings.h"
#include "merge/mergefile.h"

#include <QObject>
#include <QPrinter>
#include <functional>
#include <memory>

namespace vx {

class PageTarget;
class Prompts;

class MergePrinting : public QObject
{
public:
    MergePrinting(const AppSettings &settings, Prompts *prompts, QObject *parent = nullptr);

    // Prints the rows of the file named so (empty for a new one; a PDF is named after it).
    void print(const QList<MergeRow> &rows, const QString &fileName);

    // Where the pages go; unset, the printer, or a PDF file when the machine has no
    // printer. Tests put their own target here.
    using TargetFactory = std::function<std::unique_ptr<PageTarget>()>;
    void setTargetFactory(TargetFactory factory) { m_targetFactory = std::move(factory); }

private:
    std::unique_ptr<PageTarget> makeTarget(const QString &fileName, int *copies);

    AppSettings m_settings;
    Prompts *m_prompts;
    QPrinter m_printer;
    TargetFactory m_targetFactory;
};

} // namespace vx
