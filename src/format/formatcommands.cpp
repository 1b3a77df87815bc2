// The Form Editor's private format commands.
#include "format/formatcommands.h"

#include "app/formeditor.h"
#include "common/prompts.h"
#include "format/designsurface.h"
#include "format/formatcontrol.h"
#include "format/formtemplate.h"
#include "objects/formdocument.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

namespace vx {

// Connects two menu actions and the editor's close request to their handlers. Customize() keeps a
// single Format Control window, offers a new one to the editor's frame by signal and places it if
// it was taken in. PrivateFormats() needs no window: it reads a template and writes it into the
// document's current format and the crop marks flag. The window is held by a QPointer, which turns
// null when it is deleted, so the handlers ask formatControl() whether one is open.
FormatCommands::FormatCommands(FormEditor *editor) : QObject(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("FormatCommands"));
    connect(editor->menuAction("mnuCustomize"), &QAction::triggered, this,
            &FormatCommands::Customize);
    connect(editor->menuAction("mnuPrivateFormats"), &QAction::triggered, this,
            &FormatCommands::PrivateFormats);
    connect(editor, &FormEditor::closeFormatControlRequested, this,
            &FormatCommands::closeFormatControl);
}

FormatControl *FormatCommands::formatControl() const
{
    return m_control && !m_control->isHidden() ? m_control.data() : nullptr;
}

void FormatCommands::Customize()
{
    m_editor->setWindowTitle(QStringLiteral("Form Editor"));
    if (formatControl()) {
        // A window taken into the frame has a sub-window as parent and is activated through its
        // area; one standing alone is raised directly.
        if (auto *window = qobject_cast<QMdiSubWindow *>(m_control->parentWidget())) {
            if (QMdiArea *area = window->mdiArea())
                area->setActiveSubWindow(window);
        } else {
            m_control->raise();
            m_control->activateWindow();
        }
        return;
    }
    m_control = new FormatControl(this);
    emit m_editor->childWindowRequested(m_control);
    // The parent tells whether a receiver of the signal took the window in. This works because a
    // direct connection has finished before emit returns; a queued one would come too late.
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
    // Twips become pixels here: at 15 twips per pixel, 1440 gives 96. The max keeps the left edge
    // in view when the window is wider than the area.
    const double tpp = m_editor->surface()->twipsPerPixelY();
    const int width = window->mdiArea()->viewport()->width();
    window->move(std::max(0, (width - window->width()) / 2), int(std::lround(1440 / tpp)));
}

std::optional<ChosenTemplate> chooseTemplate(FormEditor *editor)
{
    Prompts *prompts = editor->prompts();
    const auto path = prompts->openFile(
        {QStringLiteral("Open"), templateFilter(), editor->settings().AppFolder, {}});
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
    const auto chosen = chooseTemplate(m_editor);
    if (!chosen)
        return;
    FormDocument *document = m_editor->document();
    SheetFormat format = document->CurrentFormat();
    // Works on a copy, so values the template leaves out of reach keep those of the current
    // format. The call needs eleven lines, which readTemplateLines() has checked.
    applyTemplateLines(chosen->lines, format, m_printCropMarks);
    document->setCurrentFormat(format);
    m_editor->showCurrentFormat(true);
    m_editor->setWindowTitle(QStringLiteral("Form Editor (") + chosen->path + u')' + QString(31, u' '));
}

void FormatCommands::closeFormatControl()
{
    if (FormatControl *control = formatControl())
        control->closeWindow();
}

} // namespace vx
