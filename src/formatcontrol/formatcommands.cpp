// The Form Editor's private format commands.
#include "formatcontrol/formatcommands.h"

#include "common/prompts.h"
#include "format/formtemplate.h"
#include "formatcontrol/formatcontrol.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "shell/formview.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

namespace vx {

// Opens the Format Control window and applies form templates to the document. The window is
// offered to the frame through windowRequested, and the code then looks at whether it was given a
// parent to decide who shows it. A template is read first, then applied to a copy of the current
// format, which goes into the document as one named history step before the view is refreshed.
FormatCommands::FormatCommands(FormDocument *document, EditHistory *history, Prompts *prompts,
                               const AppSettings &settings, FormView *view, double twipsPerPixel,
                               QObject *parent)
    : QObject(parent), m_document(document), m_history(history), m_prompts(prompts),
      m_settings(settings), m_view(view), m_twipsPerPixel(twipsPerPixel)
{
    setObjectName(QStringLiteral("FormatCommands"));
}

// A closed window is hidden first and deleted later, so the pointer can still be set; a hidden
// window counts as closed.
FormatControl *FormatCommands::formatControl() const
{
    return m_control && !m_control->isHidden() ? m_control.data() : nullptr;
}

void FormatCommands::Customize()
{
    m_view->setCaption(QStringLiteral("Form Editor"));
    if (formatControl()) {
        emit windowRequested(m_control); // the frame brings it forward
        return;
    }
    m_control = new FormatControl(this);
    emit windowRequested(m_control);
    // This relies on the signal being delivered directly: a queued connection would leave the
    // parent unset here and the window would stand alone.
    if (m_control->parentWidget()) {
        placeWindow();
    } else {
        // Nobody took it into a frame: it stands on its own and fills itself at once.
        m_control->show();
        m_control->activate();
    }
}

void FormatCommands::placeWindow()
{
    // 1440 twips from the top, centred across the frame.
    auto *window = qobject_cast<QMdiSubWindow *>(m_control->parentWidget());
    if (!window || !window->mdiArea())
        return;
    const double tpp = m_twipsPerPixel;
    const int width = window->mdiArea()->viewport()->width();
    // At 15 twips per pixel the top is 1440 / 15 = 96 pixels. A window wider than the area is put
    // at its left edge instead of at a negative position.
    window->move(std::max(0, (width - window->width()) / 2), int(std::lround(1440 / tpp)));
}

std::optional<ChosenTemplate> chooseTemplate(Prompts *prompts, const QString &folder)
{
    const auto path = prompts->openFile({QStringLiteral("Open"), templateFilter(), folder, {}});
    if (!path)
        return std::nullopt;
    Result<QStringList> lines = readTemplateLines(*path);
    if (!lines) {
        prompts->message(lines.error().message, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return std::nullopt;
    }
    return ChosenTemplate{*path, std::move(*lines)};
}

void FormatCommands::PrivateFormats()
{
    const auto chosen = chooseTemplate(m_prompts, m_settings.templateFolder());
    if (!chosen)
        return;
    SheetFormat format = m_document->CurrentFormat();
    applyTemplateLines(chosen->lines, format, m_printCropMarks);
    {
        // The step must be open while the document changes; the braces end it before the view is
        // refreshed.
        EditStep step(m_history, QStringLiteral("Private Format"));
        m_document->setCurrentFormat(format);
    }
    m_view->showCurrentFormat(true);
    // The same 31 blanks follow the caption as in most of the standard formats.
    m_view->setCaption(QStringLiteral("Form Editor (") + chosen->path + u')' + QString(31, u' '));
}

void FormatCommands::closeFormatControl()
{
    if (FormatControl *control = formatControl())
        control->closeWindow();
}

} // namespace vx
