// The Format Control window's commands: OK and the apply step, Restore, Clear, New, and
// the form templates of its File menu.
#include "common/filenames.h"
#include "common/prompts.h"
#include "format/formtemplate.h"
#include "formatcontrol/formatcommands.h"
#include "formatcontrol/formatcontrol.h"
#include "formatcontrol/formatpicture.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "shell/formview.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace vx {

bool FormatControl::apply()
{
    const FormatFieldTexts texts = fieldTexts();
    if (const auto missing = firstMissingField(texts, fieldLocale())) {
        // The field takes the focus before the box too: the frame gives the focus back to
        // the widget that had it when the box took it.
        m_fields[*missing]->setFocus();
        m_commands->prompts()->message(QStringLiteral("Missing data"));
        m_fields[*missing]->setFocus();
        return false;
    }
    FormDocument *document = m_commands->document();
    SheetFormat format = document->CurrentFormat();
    applyFields(texts, m_units[0]->isChecked(), m_units[1]->isChecked(), format, fieldLocale());
    {
        EditStep step(m_commands->history(), QStringLiteral("Customize Format"));
        document->setCurrentFormat(format);
    }
    m_commands->setPrintCropMarks(m_cropMarks->isChecked() ? 1 : 0);
    m_commands->view()->showCurrentFormat(true);
    return true;
}

void FormatControl::OK()
{
    if (!apply())
        return;
    // The Form Editor comes forward; this window stays open behind it.
    m_commands->view()->bringForward();
}

void FormatControl::Restore()
{
    fillFromFormat();
}

void FormatControl::Clear()
{
    for (QLineEdit *field : m_fields)
        field->clear();
}

void FormatControl::New()
{
    Clear();
    m_cropMarks->setChecked(false);
    m_commands->view()->setCaption(QStringLiteral("Form Editor "));
}

void FormatControl::Open()
{
    const auto chosen =
        chooseTemplate(m_commands->prompts(), m_commands->settings().templateFolder());
    if (!chosen)
        return;
    const QStringList &lines = chosen->lines;
    const TemplateFill fill = templateOptions(lines);
    m_filling = true; // the template's values replace whatever the options would convert
    if (fill.inches)
        setOption(0, *fill.inches);
    if (fill.millimetres)
        setOption(1, *fill.millimetres);
    setFields(templateFields(lines, m_units[0]->isChecked(), fieldLocale()));
    m_filling = false;
    if (fill.cropMarks)
        m_cropMarks->setChecked(*fill.cropMarks != 0);
    m_commands->view()->setCaption(QStringLiteral("Form Editor ") + chosen->path);
}

void FormatControl::SaveAs()
{
    // The fields are applied first; an empty one (or one that is not a number) is reported,
    // and the template is still written with its leading number, 0 when empty.
    apply();
    Prompts *prompts = m_commands->prompts();
    const auto chosen = prompts->saveFile(
        {QStringLiteral("Save As"), templateFilter(), m_commands->settings().templateFolder(), {}});
    if (!chosen)
        return;
    const QString path = withExtensionIfNoDot(*chosen, QStringLiteral(".fmt"));
    if (QFileInfo::exists(path) &&
        prompts->message(QStringLiteral("File already exists.  OK to overwrite?"),
                         QStringLiteral("Save As"), Prompts::Buttons::YesNo,
                         Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    const TemplateValues values =
        templateFromFields(fieldTexts(), m_units[0]->isChecked(), m_units[1]->isChecked(),
                           m_cropMarks->isChecked() ? 1 : 0);
    if (!writeFormTemplate(path, values))
        return; // a failed write ends the command quietly; the earlier file is intact
    m_commands->view()->setCaption(QStringLiteral("Form Editor (") + path + u')');
}

} // namespace vx
