// Answers given once, given again.
#include "print/repeatedanswers.h"

namespace vx {

// Answers a job's questions by mode: ask and keep, look up, or decline. While recording, message
// and input append text and answer to m_asked; while repeating they search that list through
// askedBefore, which compares the text and the kind of question, not title, buttons or default. An
// entry is given out once, in order, so a text asked twice gets its first answer, then its second.
// File, colour, font and printer questions are not kept, so a repeated run asks them again.
RepeatedAnswers::Asked *RepeatedAnswers::askedBefore(const QString &text, bool input)
{
    for (Asked &a : m_asked)
        if (!a.used && a.text == text && std::holds_alternative<std::optional<QString>>(a.answer) == input) {
            a.used = true;
            return &a;
        }
    return nullptr;
}

QStringList RepeatedAnswers::askedTexts() const
{
    QStringList texts;
    for (const Asked &a : m_asked)
        texts << a.text;
    return texts;
}

Prompts::Answer RepeatedAnswers::message(const QString &text, const QString &title,
                                         Buttons buttons, Icon icon)
{
    // Silent still has to return an answer: Ok where that is the one button, otherwise Cancel.
    if (m_mode == Mode::Silent)
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    if (m_mode == Mode::Repeating)
        if (const Asked *a = askedBefore(text, false))
            return std::get<Answer>(a->answer);
    // Reached while repeating too, when no unused entry fits; that answer is not added to the
    // list.
    const Answer answer = m_asking.message(text, title, buttons, icon);
    if (m_mode == Mode::Recording)
        m_asked.append({text, answer});
    return answer;
}

std::optional<QString> RepeatedAnswers::input(const QString &prompt, const QString &title,
                                              const QString &defaultText)
{
    if (m_mode == Mode::Silent)
        return std::nullopt;
    if (m_mode == Mode::Repeating)
        if (const Asked *a = askedBefore(prompt, true))
            return std::get<std::optional<QString>>(a->answer);
    std::optional<QString> answer = m_asking.input(prompt, title, defaultText);
    // A nullopt is kept like any text, so the repeated run gets the same nullopt.
    if (m_mode == Mode::Recording)
        m_asked.append({prompt, answer});
    return answer;
}

std::optional<QString> RepeatedAnswers::openFile(const FileRequest &request)
{
    return m_mode == Mode::Silent ? std::nullopt : m_asking.openFile(request);
}

std::optional<QString> RepeatedAnswers::saveFile(const FileRequest &request)
{
    return m_mode == Mode::Silent ? std::nullopt : m_asking.saveFile(request);
}

std::optional<quint32> RepeatedAnswers::chooseColor(quint32 initial)
{
    return m_mode == Mode::Silent ? std::nullopt : m_asking.chooseColor(initial);
}

std::optional<Prompts::FontChoice> RepeatedAnswers::chooseFont(const FontChoice &initial)
{
    return m_mode == Mode::Silent ? std::nullopt : m_asking.chooseFont(initial);
}

bool RepeatedAnswers::printSetup(QPrinter *printer)
{
    return m_mode != Mode::Silent && m_asking.printSetup(printer);
}

void RepeatedAnswers::beep()
{
    if (m_mode == Mode::Recording)
        m_asking.beep(); // a run again beeps no more than its first did
}

} // namespace vx
