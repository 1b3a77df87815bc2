// Prompts for tests: answers given in advance, in turn, and a record of what was asked.
#pragma once

#include "common/contactparts.h"
#include "common/prompts.h"

#include <QList>
#include <QVariant>
#include <deque>

namespace vx::test {

class ScriptedPrompts : public Prompts
{
public:
    struct Asked
    {
        QString kind; // "message", "input", "open", "save", "color", "font", "print"
        QString text; // message text, input prompt or file filter
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        FileRequest file;
    };

    // Queue answers in the order the commands will ask. A value left unset means cancel.
    void answer(Answer a) { m_answers.push_back(QVariant::fromValue(int(a))); }
    void answerText(const std::optional<QString> &text);
    void answerFile(const std::optional<QString> &path) { answerText(path); }
    void answerColor(const std::optional<quint32> &color);
    void answerFont(const std::optional<FontChoice> &font);
    // OK in the font dialog without changing anything: the preset comes back.
    void answerFontAsShown() { m_answers.push_back(QStringLiteral("as shown")); }
    void answerPrint(bool accepted) { m_answers.push_back(accepted); }
    void answerContact(const std::optional<ContactParts> &contact);

    QList<Asked> asked;
    QList<FontChoice> fontsShown; // the font dialog's presets, in turn
    int beeps = 0;
    // True when every queued answer was used.
    bool drained() const { return m_answers.empty(); }

    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    bool printSetup(QPrinter *printer) override;
    void beep() override { ++beeps; }
    std::optional<ContactParts> editContact(const ContactParts &initial) override;
    QList<ContactParts> contactsShown; // the contact dialog's starting parts, in turn

private:
    QVariant next(const char *kind);
    std::deque<QVariant> m_answers;
    std::deque<FontChoice> m_fonts;
    std::deque<ContactParts> m_contacts;
};

} // namespace vx::test

